#include "console/console.h"

#include <cmath>
#include <vector>

#include "console/number_entry.h"
#include "console/number_text.h"

namespace console {

namespace {
constexpr int kIllegalFunctionCall = 5;

// Halves go to the even neighbour, as the screen rounds every position.
double whole(Number value) {
  return std::nearbyint(static_cast<double>(value));
}
bool on_screen(double value, int last) {
  return value >= 1 && value <= last;
}

// Where each echoed character of a number entry stands, so Backspace finds it again after a
// wrap: a scroll moves rows 2-29 up and leaves row 30 where it is.
class Echo {
 public:
  void typed(Screen& screen, std::uint8_t ch) {
    const auto scrolls = screen.scrolls();
    const Position at = screen.put_char(ch);
    if (screen.scrolls() != scrolls) {
      for (Position& p : cells_) {
        if (p.row < kRows) --p.row;
      }
    }
    cells_.push_back(at);
  }
  void rub_out(Screen& screen) {
    const Position at = cells_.back();
    cells_.pop_back();
    // A character scrolled off the top is gone; the cursor goes back to the top row.
    if (at.row < 1) {
      screen.move_cursor(1, at.column);
    } else {
      screen.rub_out(at);
    }
  }

 private:
  std::vector<Position> cells_;
};
}  // namespace

void Console::screen_mode() {
  backend_.checkpoint();
  screen_.reset();
}

void Console::clear_screen() {
  backend_.checkpoint();
  screen_.clear();
  // A new picture begins here (a battle, the status screen): it is shown at its next settled
  // moment, not after its first line.
  present_after_line_ = false;
}

void Console::set_colour(int foreground) {
  backend_.checkpoint();
  screen_.set_foreground(foreground);
}

void Console::locate(Number row, Step step) {
  backend_.checkpoint();
  const double r = whole(row);
  if (!on_screen(r, kRows)) return report_refusal(step);
  screen_.move_cursor(static_cast<int>(r), screen_.cursor_column());
}

void Console::locate(Number row, Number column, Step step) {
  backend_.checkpoint();
  const double r = whole(row);
  const double c = whole(column);
  // A valid row with a refused column is refused whole.
  if (!on_screen(r, kRows) || !on_screen(c, kColumns)) return report_refusal(step);
  screen_.move_cursor(static_cast<int>(r), static_cast<int>(c));
}

void Console::locate(FixedRow row) {
  backend_.checkpoint();
  screen_.move_cursor(row.number(), screen_.cursor_column());
}

void Console::locate(FixedCell cell) {
  backend_.checkpoint();
  screen_.move_cursor(cell.row.number(), cell.column.number());
}

void Console::report_refusal(Step step) {
  present();
  if (!backend_.error_report(kIllegalFunctionCall, step.number)) throw ProgramExit{0};
}

void Console::put(Number value) {
  screen_.put_item(printed_number(value));
}

void Console::end_line() {
  screen_.line_end();
  if (present_after_line_) {
    present_after_line_ = false;
    present();
  }
}

std::string Console::key_poll() {
  backend_.checkpoint();
  present_after_line_ = true;
  const std::optional<Key> key = backend_.poll_key();
  return key ? key->text() : std::string();
}

Number Console::input_number(std::string_view prompt, Prompt mark) {
  backend_.checkpoint();
  // The prompt and its "? " are one item.
  screen_.put_item(mark == Prompt::kQuestion ? std::string(prompt) + "? " : std::string(prompt));
  NumberLine line;
  Echo echo;
  screen_.show_block_cursor(true);
  for (;;) {
    present();
    const Key key = backend_.entry_key();
    if (key.extended) continue;  // cursor and function keys do nothing here
    if (key.code == kEnter) break;
    if (key.code == kBackspace) {
      if (line.rub_out()) echo.rub_out(screen_);
    } else if (line.type(static_cast<char>(key.code))) {
      echo.typed(screen_, key.code);
    }
  }
  screen_.show_block_cursor(false);
  end_line();
  return line.value();
}

void Console::pause(Number seconds) {
  backend_.checkpoint();
  present();
  backend_.pause(static_cast<double>(seconds));
}

void Console::wait_key() {
  backend_.checkpoint();
  present();
  backend_.pause(std::nullopt);
}

Number Console::time_of_day() {
  // The clock ticks 18.2 times a second.
  const double ticks = std::round(backend_.time_of_day() * 18.2);
  return static_cast<Number>(ticks / 18.2);
}

void Console::program_end() {
  backend_.checkpoint();
  screen_.clear_row(kRows);
  screen_.move_cursor(kRows, 1);
  screen_.put_text("Press any key to continue");
  present();
  backend_.program_end_wait();
  throw ProgramExit{0};
}

}  // namespace console
