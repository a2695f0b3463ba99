/*
 * Runs a console program against a source of scripted tokens instead of a keyboard, and turns the
 * resulting screen and events into text. Each input call of the backend first takes the tokens
 * typed ahead for its activity, then, where it still needs an answer, asks for the next token.
 * Keys pass through the shared queue, so those left over from one call serve a later one. A token
 * that does not suit the activity, a closed window and an exhausted script all leave by exception,
 * which unwinds the program; HeadlessRun::play turns the last two into an ending.
 */
#include "console/headless.h"

#include "console/cp437.h"

namespace console {

HeadlessBackend::HeadlessBackend(std::unique_ptr<TokenSource> tokens, double time_of_day)
    : tokens_(std::move(tokens)), time_(time_of_day) {}

void HeadlessBackend::misfit(const ScriptToken& token, Activity activity) {
  throw ScriptError(token.number, token.text, activity_name(activity));
}

void HeadlessBackend::event(std::string text) {
  // With a sink set, events_ gets nothing, so a report built afterwards lists only events from
  // before the sink.
  if (sink_) {
    sink_(text);
  } else {
    events_.push_back(std::move(text));
  }
}

void HeadlessBackend::close_window() {
  event("window closed");
  throw ProgramExit{0};
}

// A token of 20 keys on an empty queue leaves the first 15 waiting and loses the last 5.
void HeadlessBackend::press(const ScriptToken& token) {
  // All keys of a token are pressed at once; what the queue cannot hold is lost.
  for (Key key : token.keys()) queue_.push(key);
}

void HeadlessBackend::take_typed_ahead(Activity activity) {
  using Kind = ScriptToken::Kind;
  // A Shift is consumed without effect, since it puts no key in the queue.
  while (std::optional<ScriptToken> token = tokens_->next_typed_ahead(activity)) {
    if (token->kind == Kind::kKeys) {
      press(*token);
    } else if (token->kind != Kind::kShift) {
      misfit(*token, activity);
    }
  }
}

ScriptToken HeadlessBackend::next_token(Activity activity) {
  std::optional<ScriptToken> token = tokens_->next(activity);
  if (!token) throw ScriptExhausted{activity};
  return std::move(*token);
}

std::optional<Key> HeadlessBackend::poll_key() {
  using Kind = ScriptToken::Kind;
  constexpr Activity kDoing = Activity::kKeyPoll;
  take_typed_ahead(kDoing);
  // Waiting keys are used up before the script is asked for another token, so one token of three
  // keys answers three polls.
  if (!queue_.empty()) return queue_.pop();
  const ScriptToken token = next_token(kDoing);
  switch (token.kind) {
    case Kind::kKeys:
      press(token);
      return queue_.pop();
    case Kind::kNone:
      return std::nullopt;
    case Kind::kClose:
      // Does not fall through to the default: close_window always throws.
      close_window();
    default:
      misfit(token, kDoing);
  }
}

Key HeadlessBackend::entry_key() {
  using Kind = ScriptToken::Kind;
  constexpr Activity kDoing = Activity::kNumberEntry;
  // A number entry is one step: its first key comes after the step's checkpoint.
  if (!entry_begun_) take_typed_ahead(kDoing);
  // Stays set until checkpoint() clears it, so later keys of the entry take typed-ahead tokens
  // only once the queue is empty.
  entry_begun_ = true;
  for (;;) {
    if (!queue_.empty()) return *queue_.pop();
    take_typed_ahead(kDoing);
    if (!queue_.empty()) continue;
    const ScriptToken token = next_token(kDoing);
    if (token.kind == Kind::kKeys) {
      press(token);
    } else if (token.kind == Kind::kClose) {
      close_window();
    } else {
      misfit(token, kDoing);
    }
  }
}

void HeadlessBackend::pause(std::optional<double> seconds) {
  using Kind = ScriptToken::Kind;
  // No duration means a wait for a key, which time alone cannot end.
  const Activity doing = seconds ? Activity::kPause : Activity::kKeyWait;
  take_typed_ahead(doing);
  const ScriptToken token = next_token(doing);
  switch (token.kind) {
    case Kind::kWait:
      if (!seconds) misfit(token, doing);
      // Only a pause that runs its full length moves the clock; one cut short by a key or Shift
      // adds nothing.
      time_ += *seconds;
      return;
    case Kind::kKeys:
      press(token);
      return;  // the key stays queued
    case Kind::kShift:
      return;
    case Kind::kClose:
      close_window();
    default:
      misfit(token, doing);
  }
}

bool HeadlessBackend::error_report(int error, int line) {
  using Kind = ScriptToken::Kind;
  constexpr Activity kDoing = Activity::kErrorReport;
  take_typed_ahead(kDoing);
  const ScriptToken token = next_token(kDoing);
  // Closing throws before the error event is recorded, so the log then shows only the closed
  // window.
  if (token.kind == Kind::kClose) close_window();
  if (token.kind != Kind::kYes && token.kind != Kind::kNo) misfit(token, kDoing);
  const bool yes = token.kind == Kind::kYes;
  event("error " + std::to_string(error) + " line " + std::to_string(line) +
        (yes ? " Yes" : " No"));
  return yes;
}

void HeadlessBackend::program_end_wait() {
  using Kind = ScriptToken::Kind;
  constexpr Activity kDoing = Activity::kProgramEnd;
  event("program end");
  // Must come before the loop, or keys left from the game would stay queued past its end.
  queue_.clear();
  for (;;) {
    // Keys typed ahead arrive after the discard and do not count, a Shift's included.
    take_typed_ahead(kDoing);
    const ScriptToken token = next_token(kDoing);
    if (token.kind == Kind::kKeys) return;
    if (token.kind == Kind::kClose) close_window();
    if (token.kind != Kind::kShift) misfit(token, kDoing);
  }
}

HeadlessRun::HeadlessRun(std::string_view script, double time_of_day)
    : HeadlessRun(std::make_unique<ScriptReader>(std::string(script)), time_of_day) {}

// console_ is built on backend_, so backend_ has to stay declared first in the class.
HeadlessRun::HeadlessRun(std::unique_ptr<TokenSource> tokens, double time_of_day)
    : backend_(std::move(tokens), time_of_day), console_(backend_) {}

void HeadlessRun::play(const std::function<void(Console&)>& program) {
  try {
    program(console_);
    exit_status_ = 0;
    ending_ = "exit 0";
  } catch (const ProgramExit& exit) {
    exit_status_ = exit.status;
    ending_ = "exit " + std::to_string(exit.status);
  } catch (const ScriptExhausted& stop) {
    ending_ = "stopped at " + std::string(activity_name(stop.activity));
  }
}

std::string HeadlessRun::row_text(int row) const {
  std::string bytes;
  for (int c = 1; c <= kColumns; ++c) bytes += static_cast<char>(screen().cell(row, c).ch);
  // Converted only once the row is complete: characters beyond ASCII take several bytes in UTF-8,
  // so offsets in the result are not columns.
  std::string text = cp437_to_utf8(bytes);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string HeadlessRun::screen_text() const {
  std::string text;
  for (int r = 1; r <= kRows; ++r) text += row_text(r) + "\n";
  return text;
}

std::string HeadlessRun::row_colours(int row) const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string colours;
  // The mask keeps the index within the 16 digits; colour 14 gives "e".
  for (int c = 1; c <= kColumns; ++c) colours += kHex[screen().cell(row, c).fg & 15];
  return colours;
}

std::string HeadlessRun::screen_report(bool with_colours) const {
  std::string out = screen_text();
  if (with_colours) {
    for (int r = 1; r <= kRows; ++r) out += row_colours(r) + "\n";
  }
  out += "cursor " + std::to_string(screen().cursor_row()) + " " +
         std::to_string(screen().cursor_column()) + " colour " +
         std::to_string(screen().foreground()) + "\n";
  return out;
}

std::string HeadlessRun::report(bool with_colours) const {
  std::string out = screen_report(with_colours);
  for (const std::string& event : events()) out += event + "\n";
  out += ending_ + "\n";
  return out;
}

}  // namespace console
