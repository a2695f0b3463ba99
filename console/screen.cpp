#include "console/screen.h"

namespace console {

void Screen::reset() {
  fg_ = 15;
  bg_ = 0;
  block_cursor_ = false;
  clear();
}

void Screen::clear() {
  cells_.fill(Cell{' ', 0, bg_});
  row_ = 1;
  column_ = 1;
  wrap_pending_ = false;
}

void Screen::clear_row(int row) {
  for (int c = 1; c <= kColumns; ++c) cell(row, c) = Cell{' ', 0, bg_};
}

void Screen::move_cursor(int row, int column) {
  row_ = row;
  column_ = column;
  wrap_pending_ = false;
}

Position Screen::put_char(std::uint8_t ch) {
  if (wrap_pending_) wrap();
  const Position painted{row_, column_};
  cell(row_, column_) = Cell{ch, fg_, bg_};
  if (column_ < kColumns) {
    ++column_;
  } else {
    // The cursor waits on column 80: a line end now moves one row, not two.
    wrap_pending_ = true;
  }
  return painted;
}

void Screen::put_text(std::string_view text) {
  for (char ch : text) put_char(static_cast<std::uint8_t>(ch));
}

void Screen::put_item(std::string_view text) {
  // After painting column 80 the cursor stands, in effect, in column 81.
  const int column = wrap_pending_ ? kColumns + 1 : column_;
  if (column != 1 && column - 1 + static_cast<int>(text.size()) > kColumns) line_end();
  put_text(text);
}

void Screen::next_zone() {
  // From column 57 on the last zone ends at column 80 itself, unpainted, so an item after it can
  // still stand there; a move from column 80 paints it and leaves the next item a row down.
  put_char(' ');
  while (!wrap_pending_ && column_ != 15 && column_ != 29 && column_ != 43 && column_ != 57 &&
         column_ != kColumns) {
    put_char(' ');
  }
}

void Screen::line_end() {
  wrap_pending_ = false;
  wrap();
}

void Screen::wrap() {
  wrap_pending_ = false;
  column_ = 1;
  if (row_ >= kRows - 1) {
    scroll_up();
    row_ = kRows - 1;
  } else {
    ++row_;
  }
}

void Screen::scroll_up() {
  ++scrolls_;
  // Rows 2-29 move up; row 30 is never touched by printing.
  for (int r = 1; r < kRows - 1; ++r) {
    for (int c = 1; c <= kColumns; ++c) cell(r, c) = cell(r + 1, c);
  }
  clear_row(kRows - 1);
}

void Screen::rub_out(Position at) {
  cell(at.row, at.column) = Cell{' ', fg_, bg_};
  move_cursor(at.row, at.column);
}

}  // namespace console
