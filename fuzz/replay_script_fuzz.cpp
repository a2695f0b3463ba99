// A script handed to darvik-replay, with its options: the input's first line is the command
// line (words split at each blank), the rest the script, read in pieces of a size the input
// picks. The options are taken or refused with one line; a script plays to its end or stops at
// a token that does not fit, with one line; the report has its fixed shape. (The picture is the
// renderer's, whose tests cover it; drawing it here would only slow the search.)
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/headless.h"
#include "game/game.h"
#include "tools/replay_command.h"

namespace {

std::size_t count(std::string_view text, char c) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t line_end = input.find('\n');
  const std::string_view command = input.substr(0, line_end);
  const std::string script(line_end == std::string_view::npos ? "" : input.substr(line_end + 1));

  std::vector<std::string_view> arguments;
  for (std::size_t at = 0; !command.empty() && at <= command.size();) {
    const std::size_t blank = std::min(command.find(' ', at), command.size());
    arguments.push_back(command.substr(at, blank - at));
    at = blank + 1;
  }
  const auto parsed = replay::parse_options(arguments);
  if (const auto* message = std::get_if<std::string>(&parsed)) {
    if (message->empty() || count(*message, '\n') != 0) std::abort();
    return 0;
  }
  const replay::Options& options = std::get<replay::Options>(parsed);
  if (!(options.time_of_day >= 0 && options.time_of_day < 86400)) std::abort();

  const std::size_t piece = 1 + size % 7;
  console::HeadlessRun run(std::make_unique<console::ScriptReader>(
                               std::make_unique<console::StringScriptText>(script, piece)),
                           options.time_of_day);
  try {
    run.play(game::start_new_game);
  } catch (const console::ScriptError& error) {
    const std::string_view message = error.what();
    if (count(message, '\n') != 0 || error.token_number() < 1) std::abort();
    return 0;
  }
  const std::string report = run.report(options.colours);
  const std::size_t lines = count(report, '\n');
  const std::size_t screen_lines = options.colours ? 61 : 31;  // rows, colours, cursor
  if (lines < screen_lines + 1 || report.back() != '\n') std::abort();
  const std::string_view ending = run.ending();
  if (ending != "exit 0" && ending.rfind("stopped at ", 0) != 0) std::abort();
  return 0;
}
