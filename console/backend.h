// What the console needs from the machine under it: keys, waits, the clock, the error box and a
// place to show the screen. The window backend and the headless (scripted) backend implement it;
// the rules of printing, number entry and the random source live above it, in Console. The README
// has the contract as a table.
#pragma once

#include <optional>

#include "console/keys.h"
#include "console/screen.h"

namespace console {

// Thrown from any console call when the program ends (program end's key, a closed window or
// Break, the error report's No). The entry point catches it and exits with the status.
struct ProgramExit {
  int status = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Local time of day in seconds since midnight, unrounded.
  virtual double time_of_day() = 0;

  // The key poll: the oldest waiting key, or none. To the game it returns at once; a backend may
  // wait for a key to come as long as no key is delayed by it (the window waits up to a frame,
  // and after a map pass that changed nothing until the key comes).
  virtual std::optional<Key> poll_key() = 0;
  // Number entry: the oldest waiting key, waiting until there is one.
  virtual Key entry_key() = 0;
  // Waits the given seconds (or without a duration, for ever) or until a key is pressed after the
  // pause began, a lone Shift, Ctrl or Alt included. Takes nothing from the queue.
  virtual void pause(std::optional<double> seconds) = 0;
  // Shows "Unhandled Error #<error>" with the step number; true for Yes.
  virtual bool error_report(int error, int line) = 0;
  // Discards the queue and waits for a new key (modifiers alone do not count).
  virtual void program_end_wait() = 0;

  // A settled picture of the screen, safe to show as it stands.
  virtual void present(const Screen& screen) = 0;
  // Called as each step of the game begins: where the Pause key holds the game and a closed
  // window stops it; a number entry's first key comes after it.
  virtual void checkpoint() = 0;
};

}  // namespace console
