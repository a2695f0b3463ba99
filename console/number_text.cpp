/*
 * Writes a float as a sign position and at most seven significant digits, in plain or exponent
 * form. snprintf does the rounding; trailing zeros are then cut, and the digits left decide which
 * form fits.
 */
#include "console/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace console {

std::string number_text(float value) {
  std::string out = std::signbit(value) && value != 0 ? "-" : " ";
  if (value == 0) return out + "0";
  if (!std::isfinite(value)) return out + (std::isnan(value) ? "NAN" : "INF");
  // Seven significant digits of the exact value: d.dddddde±x.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6e", std::fabs(static_cast<double>(value)));
  std::string digits;
  digits += buf[0];
  digits.append(buf + 2, 6);
  // The "e" is at index 8, so the exponent's sign is at 9.
  const int exponent = std::atoi(buf + 9);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int count = static_cast<int>(digits.size());
  // 0.00123 has digits "123" and exponent -3, so 3 - 1 + 3 = 5 places and prints as " .00123";
  // 0.001234567 would need 9 and goes to exponent form.
  const int places_after_point = count - 1 - exponent;

  if (exponent <= 6 && places_after_point <= 7) {
    if (exponent < 0) {
      out += '.';
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    } else if (count <= exponent + 1) {
      out += digits;
      // Puts back zeros cut above: 1200 has digits "12" and exponent 3, so two are added.
      out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
      out += digits.substr(0, static_cast<std::size_t>(exponent + 1));
      out += '.';
      out += digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return out;
  }
  out += digits[0];
  if (count > 1) {
    out += '.';
    out += digits.substr(1);
  }
  char exp_buf[16];
  std::snprintf(exp_buf, sizeof exp_buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return out + exp_buf;
}

std::string printed_number(float value) {
  return number_text(value) + " ";
}

}  // namespace console
