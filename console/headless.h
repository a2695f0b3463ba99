// The headless console: keys and answers come from a script, time is virtual, and the screen is
// read back as text. Tests and darvik-replay play the game through it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend.h"
#include "console/console.h"
#include "console/keys.h"
#include "console/script_reader.h"

namespace console {

// Thrown when the script has nothing left for what the game asks; the run stops there.
struct ScriptExhausted {
  Activity activity;
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(std::unique_ptr<TokenSource> tokens, double time_of_day);
  HeadlessBackend(std::vector<ScriptToken> tokens, double time_of_day)
      : HeadlessBackend(std::make_unique<TokenList>(std::move(tokens)), time_of_day) {}

  double time_of_day() override { return time_; }
  std::optional<Key> poll_key() override;
  Key entry_key() override;
  void pause(std::optional<double> seconds) override;
  bool error_report(int error, int line) override;
  void program_end_wait() override;
  void present(const Screen&) override {}
  void checkpoint() override { entry_begun_ = false; }

  // "error 5 line 214 Yes", "program end", "window closed", in order: kept in events(), or
  // handed to the sink as they happen.
  const std::vector<std::string>& events() const { return events_; }
  void send_events_to(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
  // The virtual clock, moved on only by pauses that run out.
  double now() const { return time_; }
  const KeyQueue& queue() const { return queue_; }

 private:
  void take_typed_ahead(Activity activity);
  ScriptToken next_token(Activity activity);
  void event(std::string text);
  [[noreturn]] void close_window();
  [[noreturn]] void misfit(const ScriptToken& token, Activity activity);
  void press(const ScriptToken& token);

  std::unique_ptr<TokenSource> tokens_;
  double time_;
  KeyQueue queue_;
  bool entry_begun_ = false;  // a number entry of this step has taken its first key
  std::vector<std::string> events_;
  std::function<void(const std::string&)> sink_;
};

// One scripted run of a program on the headless console.
class HeadlessRun {
 public:
  explicit HeadlessRun(std::string_view script, double time_of_day = 0);
  HeadlessRun(std::unique_ptr<TokenSource> tokens, double time_of_day);

  // Plays the program until it ends or the script runs out. A script error is thrown as
  // ScriptError, after the run has been unwound.
  void play(const std::function<void(Console&)>& program);

  Console& console() { return console_; }
  HeadlessBackend& backend() { return backend_; }
  const Screen& screen() const { return console_.screen(); }
  // Row `row` (1-30) in UTF-8, trailing blanks removed.
  std::string row_text(int row) const;
  // The 30 rows, each ended by a newline.
  std::string screen_text() const;
  // Row `row` as 80 hexadecimal digits of the foreground colours.
  std::string row_colours(int row) const;
  const std::vector<std::string>& events() const { return backend_.events(); }
  // "exit 0" or "stopped at key poll", ...; empty before play.
  const std::string& ending() const { return ending_; }
  bool ended() const { return exit_status_.has_value(); }
  // What darvik-replay prints for this run: the screen part (rows, colours, cursor line), then
  // the events, then the ending.
  std::string screen_report(bool with_colours) const;
  std::string report(bool with_colours) const;

 private:
  HeadlessBackend backend_;
  Console console_;
  std::string ending_;
  std::optional<int> exit_status_;
};

}  // namespace console
