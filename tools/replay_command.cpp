/*
 * Turns command-line words into either a set of options or one line of complaint, and a console
 * screen into the bytes of a picture. The words are read once from left to right and the first
 * fault ends the reading, with the time's text checked by its own strict parser. The picture is
 * built separately from the renderer's pixels. No function here opens a file or keeps state
 * between calls.
 */
#include "tools/replay_command.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "console/render.h"

namespace replay {

namespace {
constexpr double kSecondsPerDay = 86400;
}  // namespace

std::optional<double> parse_time_of_day(std::string_view text) {
  // strtod would also take leading blanks, signs, "inf", "nan" and hexadecimal: a time is none.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.')) {
    return std::nullopt;
  }
  // "0x10" starts with a digit and so passes the test above, yet strtod would read it as 16.
  for (char c : text) {
    if (c == 'x' || c == 'X') return std::nullopt;
  }
  const std::string copy(text);  // strtod needs the terminating zero
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // Trailing text stops strtod early, as in "5s", and a lone "." leaves end at the start; "1e400"
  // is read whole but overflows to infinity.
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  if (value < 0 || value >= kSecondsPerDay) return std::nullopt;
  return value;
}

std::variant<Options, std::string> parse_options(std::span<const std::string_view> arguments) {
  Options options;
  const auto usage = [](std::string_view what) {
    return std::string(what) + " (" + std::string(kUsage) + ")";
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const bool has_value = i + 1 < arguments.size();
    if (argument == "--time") {
      if (!has_value) return usage("--time needs the seconds");
      // Stepping i here consumes the value, so the loop never takes it for an option, even if it
      // starts with a dash. A repeated --time overwrites the earlier one.
      const std::string_view value = arguments[++i];
      const std::optional<double> seconds = parse_time_of_day(value);
      if (!seconds) {
        return "--time takes seconds since midnight, at least 0 and less than 86400, not \"" +
               std::string(value) + "\"";
      }
      options.time_of_day = *seconds;
    } else if (argument == "--colours") {
      options.colours = true;
    } else if (argument == "--ppm") {
      if (!has_value) return usage("--ppm needs a file name");
      const std::string_view value = arguments[++i];
      if (value.empty()) return std::string("--ppm needs a file name, not the empty text");
      // A lone "-" is too short for this test and becomes the script's name.
      options.ppm = std::string(value);
    } else if (argument.size() > 1 && argument[0] == '-') {
      return usage("unknown option " + std::string(argument));
    } else if (argument.empty()) {
      return std::string("the script's file name is the empty text");
    } else if (options.script) {
      return usage("one script only, not also " + std::string(argument));
    } else {
      options.script = std::string(argument);
    }
  }
  return options;
}

std::string ppm_image(const console::Screen& screen) {
  const std::vector<std::uint32_t> pixels = console::render(screen);
  std::string image = "P6\n" + std::to_string(console::kPixelWidth) + " " +
                      std::to_string(console::kPixelHeight) + "\n255\n";
  image.reserve(image.size() + pixels.size() * 3);
  for (std::uint32_t p : pixels) {
    // Each cast keeps the low eight bits, so 0x00AA5500 gives the bytes AA, 55, 00, and the top
    // byte is dropped.
    image += static_cast<char>(p >> 16);
    image += static_cast<char>(p >> 8);
    image += static_cast<char>(p);
  }
  return image;
}

}  // namespace replay
