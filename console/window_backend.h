// The state the window's two threads share: the game thread calls the Backend side, the display
// thread the other. It guards the key queue, the press counts that end pauses, the last settled
// picture of the screen, the Pause hold, the error report's question and answer, and the closed
// flag. It knows nothing of SDL, so it is tested without a window.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include "console/backend.h"
#include "console/keys.h"
#include "console/screen.h"

namespace console {

// The error report the game waits for.
struct ErrorQuestion {
  int error;
  int line;
};

// Every wait of the game thread also ends when the window closes: the call then throws
// ProgramExit{0}.
class WindowBackend final : public Backend {
 public:
  // `wake_display` wakes the display thread; it is called from the game thread, never under the
  // lock.
  explicit WindowBackend(std::function<void()> wake_display);

  // --- The game thread.
  double time_of_day() override;
  // Never misses or delays a key. With the queue empty it waits for one: up to one frame after a
  // pass that changed something, and until a key comes after an idle pass, one that only showed
  // the same picture again; so an idle map costs nothing instead of spinning a core.
  std::optional<Key> poll_key() override;
  Key entry_key() override;
  void pause(std::optional<double> seconds) override;
  bool error_report(int error, int line) override;
  void program_end_wait() override;
  void present(const Screen& screen) override;
  void checkpoint() override;
  // The program has ended with `status`.
  void finish(int status);

  // --- The display thread.
  // A key went down; `key` is what it enters (nothing for a modifier). False when the press
  // only ended a Pause hold and was swallowed.
  bool key_press(std::optional<Key> key);
  // The Pause key: holds the game at its next step until the next key press. It also ends a
  // running pause, like any key.
  void pause_key();
  // The window was closed or Break pressed.
  void close();
  // Copies the settled screen into `out` when it changed since the last call.
  bool take_screen(Screen& out);
  // The error report the game waits for, once per report.
  std::optional<ErrorQuestion> take_error_question();
  void answer_error(bool yes);

  bool closed() const;
  bool held() const;
  std::optional<int> finished() const;

 private:
  void throw_if_closed() const {
    if (closed_) throw ProgramExit{0};
  }

  std::function<void()> wake_display_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;  // any change the game thread may be waiting for
  KeyQueue queue_;
  std::uint64_t presses_ = 0;  // every key that went down, modifiers included: ends a pause
  std::uint64_t entered_ = 0;  // keys with a code, lost ones too: ends the program end's wait
  bool held_ = false;          // the Pause key holds the game
  // Since the last key poll: the game has shown a picture, and done nothing else one could see
  // (no new picture, no wait, no error report).
  bool presented_since_poll_ = false;
  bool quiet_since_poll_ = false;
  bool closed_ = false;
  Screen snapshot_;
  bool fresh_ = false;         // snapshot_ not yet taken by the display thread
  bool wake_pending_ = false;  // a wake for the screen is on its way
  std::optional<ErrorQuestion> question_;
  bool question_taken_ = false;
  std::optional<bool> answer_;
  std::optional<int> finished_;
};

}  // namespace console
