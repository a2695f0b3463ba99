// The one interface the game talks to: the character screen, printing, the key poll, number
// entry, pauses, the clock, the random source, the error report and the program end. It holds the
// rules every backend shares; the backend only supplies keys, waits and a place to show the screen.
#pragma once

#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/random_source.h"
#include "console/screen.h"

namespace console {

// Every number of the game is single precision.
using Number = float;

// The comma between two print items: move to the next print zone.
struct Zone {};
inline constexpr Zone zone{};

// The number of a step of the game whose cursor position can be refused, which the error report
// shows after "Line:". A type of its own, so that a row-only `locate(1, 50)` cannot pass a column
// off as a step: it does not compile.
struct Step {
  constexpr explicit Step(int n) : number(n) {}
  int number;
};

namespace detail {
// Never defined: only a fixed position off the screen calls it, and that then does not compile.
void fixed_position_off_the_screen();

consteval int fixed_position(Number value, int last) {
  if (!(value >= 1 && value <= static_cast<Number>(last))) fixed_position_off_the_screen();
  const int whole = static_cast<int>(value);
  if (static_cast<Number>(whole) != value) fixed_position_off_the_screen();
  return whole;
}
}  // namespace detail

// A row or a column fixed in the code, checked when the program is compiled: one off the screen,
// or between two rows or columns, does not compile. Its locate can never be refused, so it has
// no step number. It converts from a constant number, so tables of them read as numbers. Write
// a temporary one as `FixedRow(12)`: clang 14 crashes on a second `FixedRow{12}` in a function.
template <int kLast>
class FixedPosition {
 public:
  consteval FixedPosition(Number position) : number_(detail::fixed_position(position, kLast)) {}
  constexpr int number() const { return number_; }

 private:
  int number_;
};
using FixedRow = FixedPosition<kRows>;
using FixedColumn = FixedPosition<kColumns>;

// A cell fixed in the code: `locate({1, 50})`.
struct FixedCell {
  FixedRow row;
  FixedColumn column;
};

// The colours the game draws in, of the standard 16-colour palette.
namespace colour {
inline constexpr int black = 0;
inline constexpr int blue = 1;
inline constexpr int green = 2;
inline constexpr int red = 4;
inline constexpr int brown = 6;
inline constexpr int white = 15;
}  // namespace colour

// Whether a number prompt is followed by "? ".
enum class Prompt { kQuestion, kBare };

class Console {
 public:
  explicit Console(Backend& backend) : backend_(backend) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Selects the 80 x 30 screen of 16 colours: blank, cursor at 1,1, colour 15.
  void screen_mode();
  // Every cell blank in the background colour, cursor to row 1, column 1.
  void clear_screen();
  void set_colour(int foreground);

  // Sets the cursor to a position computed as the game runs; positions are rounded to the
  // nearest whole number, halves to even. A row or column outside 1-30 / 1-80 is refused with
  // error 5 and changes nothing; the refusal is reported at once with the step's number.
  // `locate(row)` keeps the column.
  void locate(Number row, Step step);
  void locate(Number row, Number column, Step step);
  // Sets the cursor to a fixed row or cell, which lies on the screen and is never refused.
  void locate(FixedRow row);
  void locate(FixedCell cell);

  // Prints the items at the cursor and ends the line. Texts print as they are, numbers as printed
  // numbers (" 25 ", "-3 "), `zone` moves to the next print zone.
  template <class... Items>
  void print(const Items&... items) {
    print_open(items...);
    end_line();
  }
  // The same without ending the line.
  template <class... Items>
  void print_open(const Items&... items) {
    backend_.checkpoint();
    (put(items), ...);
  }

  // The key poll: the oldest waiting key as text (two characters for a key without one), or
  // the empty text; never waits.
  std::string key_poll();
  // The map pass of the last key poll ends without drawing the hero again: he is on his way over
  // an edge, and the next place's pass draws him. Its next line is that pass's picture, half
  // drawn, so the screen is shown again only at the next settled moment.
  void pass_ends_undrawn() { present_after_line_ = false; }
  // Prints the prompt (and "? " unless bare) and reads a typed number, Enter ending the line.
  Number input_number(std::string_view prompt, Prompt mark = Prompt::kQuestion);
  // Waits the seconds, or until a key is pressed after the pause began; takes no key.
  void pause(Number seconds);
  // Waits until a key is pressed after the wait began; takes no key.
  void wait_key();

  // Time of day in seconds since midnight, in steps of 1/18.2 s.
  Number time_of_day();
  void seed_random(Number seed) { random_.seed(seed); }
  Number random() { return random_.next(); }
  // floor(random x n), computed exactly, also for a bound of 0 or below.
  Number roll(int n) { return static_cast<Number>(random_.roll(n)); }
  Number roll(Number bound) { return static_cast<Number>(random_.roll(bound)); }

  // Shows "Press any key to continue" on row 30, waits for a new key and ends the program.
  [[noreturn]] void program_end();

  const Screen& screen() const { return screen_; }
  Screen& screen() { return screen_; }

 private:
  void put(std::string_view text) { screen_.put_item(text); }
  void put(const char* text) { screen_.put_item(text); }
  void put(const std::string& text) { screen_.put_item(text); }
  void put(Number value);
  void put(Zone) { screen_.next_zone(); }
  void put(char) = delete;  // a character is a text: write "x"
  void put(int) = delete;   // the game's numbers are Number
  void put(double) = delete;
  void end_line();
  void present() { backend_.present(screen_); }
  void report_refusal(Step step);

  Backend& backend_;
  Screen screen_;
  RandomSource random_;
  // A key poll lies between a map pass's erase and draw of the hero; the screen is shown again
  // only once the next line has been printed, so a frame never catches the hero erased.
  bool present_after_line_ = false;
};

}  // namespace console
