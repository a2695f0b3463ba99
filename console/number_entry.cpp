/*
 * Builds a typed number one keystroke at a time, keeping the line the start of a valid number.
 * type() tries the longer text against the prefix grammar, then against value(), and keeps it only
 * when both accept it. rub_out() needs no such check, because each shorter line was itself
 * accepted on the way.
 */
#include "console/number_entry.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace console {

namespace {
bool is_digit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool is_exponent_letter(char c) {
  return c == 'E' || c == 'e';
}
}  // namespace

bool NumberLine::is_number_prefix(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && text[i] == '-') ++i;
  bool digit_seen = false;
  bool point_seen = false;
  bool opened_with_zero = false;
  for (; i < n && !is_exponent_letter(text[i]); ++i) {
    const char c = text[i];
    if (is_digit(c)) {
      // "05" and "00" cannot be typed; "0.5" can.
      if (opened_with_zero && !point_seen) return false;
      // Set only by a first digit before the point, so ".00" and "100" still pass.
      if (!digit_seen && !point_seen && c == '0') opened_with_zero = true;
      digit_seen = true;
    } else if (c == '.' && !point_seen) {
      point_seen = true;
    } else {
      return false;
    }
  }
  // Without an exponent even "", "-" and "." pass, since digits can still follow.
  if (i == n) return true;
  if (!digit_seen) return false;  // the exponent letter only after a digit
  ++i;
  if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
  for (; i < n; ++i) {
    if (!is_digit(text[i])) return false;
  }
  return true;
}

bool NumberLine::type(char c) {
  if (text_.size() >= kMaxLength) return false;
  std::string grown = text_ + c;
  if (!is_number_prefix(grown)) return false;
  // Swapped in before the test because value() reads text_; the second swap restores the old line.
  // Typing "1E39" loses the 9 and leaves "1E3".
  std::swap(text_, grown);
  // A number beyond single precision is no number either.
  if (!std::isfinite(value())) {
    std::swap(text_, grown);
    return false;
  }
  return true;
}

bool NumberLine::rub_out() {
  if (text_.empty()) return false;
  text_.pop_back();
  return true;
}

float NumberLine::value() const {
  std::string number = text_;
  // An unfinished exponent ("1E", "1E-") counts for nothing.
  const std::size_t letter = number.find_first_of("Ee");
  if (letter != std::string::npos) {
    bool exponent_digit = false;
    for (std::size_t i = letter + 1; i < number.size(); ++i) exponent_digit |= is_digit(number[i]);
    if (!exponent_digit) number.resize(letter);
  }
  bool digit = false;
  for (char c : number) digit |= is_digit(c);
  if (!digit) return 0.0f;                             // "", "-", ".", "-."
  return std::strtof(number.c_str(), nullptr) + 0.0f;  // "-0" gives 0
}

}  // namespace console
