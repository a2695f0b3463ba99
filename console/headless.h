// The headless console: keys and answers come from a script, time is virtual, and the screen is
// read back as text. Tests and darvik-replay play the game through it.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend.h"
#include "console/console.h"
#include "console/keys.h"

namespace console {

// What the game was doing when it asked the script for something.
enum class Activity { kKeyPoll, kNumberEntry, kPause, kKeyWait, kErrorReport, kProgramEnd };
std::string_view activity_name(Activity activity);  // "key poll", "number entry", ...

struct ScriptToken {
  enum class Kind { kKeys, kShift, kNone, kWait, kYes, kNo, kClose };
  Kind kind = Kind::kKeys;
  bool typed_ahead = false;  // written with a leading "+"
  std::vector<Key> keys;     // for kKeys
  std::string text;          // as written
  int number = 0;            // from 1, in script order
};

// A token that does not fit what the game was doing, or one that cannot be read.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int token_number, const std::string& token, std::string_view doing);
  int token_number() const { return token_number_; }

 private:
  int token_number_;
};

// Splits a script into tokens. A token that cannot be typed ahead ("+none", "+wait", ...) is
// reported when the run reaches it, with what the game was doing.
std::vector<ScriptToken> parse_script(std::string_view script);

// Thrown when the script has nothing left for what the game asks; the run stops there.
struct ScriptExhausted {
  Activity activity;
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(std::vector<ScriptToken> tokens, double time_of_day);

  double time_of_day() override { return time_; }
  std::optional<Key> poll_key() override;
  Key entry_key() override;
  void pause(std::optional<double> seconds) override;
  bool error_report(int error, int line) override;
  void program_end_wait() override;
  void present(const Screen&) override {}
  void checkpoint() override { entry_begun_ = false; }

  // "error 5 line 214 Yes", "program end", "window closed", in order.
  const std::vector<std::string>& events() const { return events_; }
  // The virtual clock, moved on only by pauses that run out.
  double now() const { return time_; }
  const KeyQueue& queue() const { return queue_; }

 private:
  void take_typed_ahead(Activity activity);
  const ScriptToken* next_token(Activity activity);
  [[noreturn]] void close_window();
  [[noreturn]] void misfit(const ScriptToken& token, Activity activity);
  void press(const ScriptToken& token);

  std::vector<ScriptToken> tokens_;
  std::size_t next_ = 0;
  double time_;
  KeyQueue queue_;
  bool entry_begun_ = false;  // a number entry of this step has taken its first key
  std::vector<std::string> events_;
};

// One scripted run of a program on the headless console.
class HeadlessRun {
 public:
  explicit HeadlessRun(std::string_view script, double time_of_day = 0);

  // Plays the program until it ends or the script runs out. A script error is thrown as
  // ScriptError, after the run has been unwound.
  void play(const std::function<void(Console&)>& program);

  Console& console() { return console_; }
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
  // What darvik-replay prints for this run.
  std::string report(bool with_colours) const;

 private:
  HeadlessBackend backend_;
  Console console_;
  std::string ending_;
  std::optional<int> exit_status_;
};

}  // namespace console
