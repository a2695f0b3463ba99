// The line that number entry builds: which keystrokes it takes and the value it gives.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

class NumberLine {
 public:
  static constexpr std::size_t kMaxLength = 255;

  // Takes the character when the line can still grow into one number that single precision can
  // hold; false when it is dropped.
  bool type(char c);
  // Removes the last character; false when the line was empty.
  bool rub_out();
  const std::string& text() const { return text_; }
  // The typed decimal rounded once to single precision; empty, "-" and "." give 0, an unfinished
  // exponent ("1E", "1E-") is ignored.
  float value() const;

  // Whether `text` is the start of a number: an optional "-", digits with at most one point (no
  // digit after a leading 0), then an optional exponent ("E" or "e" after a digit, a sign right
  // after it, digits).
  static bool is_number_prefix(std::string_view text);

 private:
  std::string text_;
};

}  // namespace console
