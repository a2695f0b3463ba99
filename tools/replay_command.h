// What darvik-replay is asked to do, read from its command line, and the PPM picture it writes:
// kept apart from the tool's file handling so the fuzzer can drive them with any input.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "console/screen.h"

namespace replay {

inline constexpr std::string_view kUsage =
    "usage: darvik-replay [--time SECONDS] [--colours] [--ppm FILE] [SCRIPT]";

struct Options {
  double time_of_day = 0;
  bool colours = false;
  std::optional<std::string> ppm;     // the picture's file
  std::optional<std::string> script;  // standard input without one
};

// The options, or the one line that says what is wrong with them.
std::variant<Options, std::string> parse_options(std::span<const std::string_view> arguments);

// Seconds since midnight, at least 0 and less than 86400, as a plain decimal number; nothing for
// anything else ("", "nan", "inf", "1e400", "-1", " 5", "5s").
std::optional<double> parse_time_of_day(std::string_view text);

// The screen as the window shows it: a binary PPM of 640 x 480 pixels.
std::string ppm_image(const console::Screen& screen);

}  // namespace replay
