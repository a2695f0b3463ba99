// The platform's own typematic: a held key enters again after 500 ms and then every 30 ms. The
// system's repeats are ignored, so the rate is the same on every desktop.
#pragma once

#include <chrono>
#include <optional>

#include "console/keys.h"

namespace console {

class KeyRepeat {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kDelay{500};
  static constexpr std::chrono::milliseconds kInterval{30};

  // A key with a code went down; it takes over from any key held before.
  void press(int scancode, Key key, Clock::time_point now);
  // Any other key went down (a modifier, the Pause key): like a keyboard, only the last key
  // pressed repeats.
  void stop() { held_.reset(); }
  void release(int scancode);
  // The held key when a repeat is due by `now`; one at most per call, so a late caller gets no
  // burst of repeats.
  std::optional<Key> take_due(Clock::time_point now);
  std::optional<Clock::time_point> next_due() const;

 private:
  struct Held {
    int scancode;
    Key key;
    Clock::time_point due;
  };
  std::optional<Held> held_;
};

}  // namespace console
