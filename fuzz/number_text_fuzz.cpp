// The text of any single-precision value, from its bit pattern: it reads back as the value
// rounded to seven significant digits, and it has the layout the screen shows: a blank or "-",
// no "0" before a point, no trailing zeros, and an exponent exactly when the digits would not
// fit without one.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/number_text.h"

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

  // Seven significant digits of the exact value, found apart from the text.
  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "%.6e", std::fabs(static_cast<double>(value)));
  const double rounded = std::strtod(scientific, nullptr);
  std::string digits = std::string(1, scientific[0]) + std::string(scientific + 2, 6);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int power = std::atoi(scientific + 9);
  const int places = static_cast<int>(digits.size()) - 1 - power;
  const bool fixed = power <= 6 && places <= 7;

  std::string number = text.substr(1);
  const std::size_t e = number.find('E');
  if ((e == std::string::npos) != fixed) std::abort();
  if (fixed) {
    const std::size_t point = number.find('.');
    if (number.find_first_not_of("0123456789.") != std::string::npos) std::abort();
    if (point != std::string::npos && (number.back() == '0' || number.back() == '.')) std::abort();
    if (number[0] == '0') std::abort();  // not even before a point
  } else {
    // The first digit, a point and the rest when there are more, "E", a sign, two digits or more.
    const std::string exponent = number.substr(e + 1);
    if (exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-')) std::abort();
    if (exponent.find_first_not_of("0123456789", 1) != std::string::npos) std::abort();
    const std::string mantissa = number.substr(0, e);
    if (mantissa != digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "")) {
      std::abort();
    }
  }
  if (number[0] == '.') number = "0" + number;
  if (std::strtod(number.c_str(), nullptr) != rounded) std::abort();
  return 0;
}
