// The 80 x 30 character screen: cells, cursor, colours and the printing rules (wrap, line end,
// scrolling, print zones, fitting). It knows nothing of windows or keys, so a test can build one
// and read it back cell by cell.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

inline constexpr int kRows = 30;
inline constexpr int kColumns = 80;

struct Position {
  int row = 1;
  int column = 1;
  bool operator==(const Position&) const = default;
};

struct Cell {
  std::uint8_t ch = ' ';  // code page 437
  std::uint8_t fg = 0;
  std::uint8_t bg = 0;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  Screen() { clear(); }

  // The screen as a fresh mode leaves it: blank, cursor at 1,1, white on black.
  void reset();
  // Every cell blank in the background colour, cursor to 1,1.
  void clear();
  void clear_row(int row);

  void set_foreground(int colour) { fg_ = static_cast<std::uint8_t>(colour & 15); }
  void set_background(int colour) { bg_ = static_cast<std::uint8_t>(colour & 15); }
  int foreground() const { return fg_; }
  int background() const { return bg_; }

  // Whole-number positions, already checked to lie on the screen.
  void move_cursor(int row, int column);
  int cursor_row() const { return row_; }
  // The column shown for the cursor; after painting column 80 it stays there until the next
  // character wraps or the line ends.
  int cursor_column() const { return column_; }
  bool wrap_pending() const { return wrap_pending_; }

  // Paints one character at the cursor and advances, wrapping first when column 80 was painted.
  // Returns the cell it painted.
  Position put_char(std::uint8_t ch);
  // Paints text without any fitting.
  void put_text(std::string_view text);
  // One print item: ends the line first when the item would run past column 80 and the cursor
  // is not at column 1.
  void put_item(std::string_view text);
  // The comma of a print: at least one blank, then blanks up to column 15, 29, 43 or 57; from
  // column 57 on, blanks up to column 79 and the cursor to column 80.
  void next_zone();
  // Ends the line: next row, column 1; on rows 29 and 30 rows 2-29 move up and row 29 is cleared.
  void line_end();
  // Blanks the cell and puts the cursor on it (Backspace in number entry).
  void rub_out(Position cell);
  // How many times printing has scrolled the screen.
  unsigned long long scrolls() const { return scrolls_; }

  const Cell& cell(int row, int column) const { return cells_[index(row, column)]; }
  Cell& cell(int row, int column) { return cells_[index(row, column)]; }
  // What the screen shows: the cells, the cursor and the colours (not how it got there).
  bool operator==(const Screen& other) const {
    return cells_ == other.cells_ && row_ == other.row_ && column_ == other.column_ &&
           wrap_pending_ == other.wrap_pending_ && fg_ == other.fg_ && bg_ == other.bg_ &&
           block_cursor_ == other.block_cursor_;
  }

  // The block cursor that number entry shows at the cursor position.
  bool block_cursor() const { return block_cursor_; }
  void show_block_cursor(bool on) { block_cursor_ = on; }

 private:
  static int index(int row, int column) { return (row - 1) * kColumns + (column - 1); }
  void scroll_up();
  void wrap();

  std::array<Cell, kRows * kColumns> cells_{};
  int row_ = 1;
  int column_ = 1;
  bool wrap_pending_ = false;
  std::uint8_t fg_ = 15;
  std::uint8_t bg_ = 0;
  bool block_cursor_ = false;
  unsigned long long scrolls_ = 0;
};

}  // namespace console
