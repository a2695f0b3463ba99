// The text of any single-precision value, from its bit pattern, checked by what the text itself
// says: a blank or "-", then either plain digits (no "0" before a point, no trailing zeros after
// one) or one digit, maybe a point and more, "E", a sign and two digits or more; at most seven
// significant digits, the exponent written exactly when plain digits would need more than seven
// places before or after the point; and read back it is the value to half a unit of its seventh
// significant digit.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/number_text.h"

namespace {

bool digits_only(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Whether `number` (the text after the sign) has the layout the screen shows.
bool well_laid_out(const std::string& number) {
  const std::size_t e = number.find('E');
  if (e == std::string::npos) {
    const std::size_t point = number.find('.');
    const std::string whole = number.substr(0, point);
    if (point == std::string::npos) {
      return digits_only(whole) && whole[0] != '0' && whole.size() <= 7;
    }
    const std::string places = number.substr(point + 1);
    // Seven places at the most after the point, and no "0" before it.
    if (!whole.empty() && (!digits_only(whole) || whole[0] == '0')) return false;
    if (!digits_only(places) || places.back() == '0' || places.size() > 7) return false;
    std::string significant = whole + places;
    significant.erase(0, significant.find_first_not_of('0'));
    return significant.size() <= 7;
  }
  const std::string mantissa = number.substr(0, e);
  const std::string exponent = number.substr(e + 1);
  if (exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-')) return false;
  if (!digits_only(exponent.substr(1))) return false;
  if (mantissa.empty() || mantissa[0] < '1' || mantissa[0] > '9') return false;
  std::string digits = mantissa.substr(0, 1);
  if (mantissa.size() > 1) {
    if (mantissa[1] != '.') return false;
    const std::string rest = mantissa.substr(2);
    if (!digits_only(rest) || rest.back() == '0') return false;
    digits += rest;
  }
  if (digits.size() > 7) return false;
  // Written plainly, the digits would need too many places before or after the point.
  const int power = std::atoi(exponent.c_str());
  const int places = static_cast<int>(digits.size()) - 1 - power;
  return power > 6 || places > 7;
}

// The power of ten of `value`'s first significant digit.
int leading_power(double value) {
  int power = static_cast<int>(std::floor(std::log10(value)));
  while (std::pow(10.0, power) > value) --power;
  while (std::pow(10.0, power + 1) <= value) ++power;
  return power;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size != sizeof(float)) return 0;
  float value = 0;
  std::memcpy(&value, data, sizeof value);
  const std::string text = console::number_text(value);
  if (console::printed_number(value) != text + " ") std::abort();
  if (std::isnan(value)) return 0;  // the game computes none
  if (text.empty() || text[0] != (value < 0 ? '-' : ' ')) std::abort();
  if (std::isinf(value)) return 0;
  if (value == 0) {
    if (text != " 0") std::abort();
    return 0;
  }
  if (text.size() > 14) std::abort();

  std::string number = text.substr(1);
  if (!well_laid_out(number)) std::abort();
  if (number[0] == '.') number = "0" + number;
  const double exact = std::fabs(static_cast<double>(value));
  const double read = std::strtod(number.c_str(), nullptr);
  // Half a unit of the seventh significant digit, and a hair for the decimal's own rounding.
  const double half_unit = 0.5 * std::pow(10.0, leading_power(exact) - 6);
  if (std::fabs(read - exact) > half_unit * (1 + 1e-6)) std::abort();
  return 0;
}
