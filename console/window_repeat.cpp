/*
 * Holds at most one key with the time of its next repeat, which take_due moves on with each key it
 * returns.
 */
#include "console/window_repeat.h"

namespace console {

void KeyRepeat::press(int scancode, Key key, Clock::time_point now) {
  held_ = Held{scancode, key, now + kDelay};
}

void KeyRepeat::release(int scancode) {
  if (held_ && held_->scancode == scancode) held_.reset();
}

std::optional<Key> KeyRepeat::take_due(Clock::time_point now) {
  if (!held_ || now < held_->due) return std::nullopt;
  held_->due += kInterval;
  // After a late call the rhythm restarts from now: due at 500 ms but asked at 600, the next
  // repeat comes at 630, not 530.
  if (held_->due <= now) held_->due = now + kInterval;
  return held_->key;
}

std::optional<KeyRepeat::Clock::time_point> KeyRepeat::next_due() const {
  if (!held_) return std::nullopt;
  return held_->due;
}

}  // namespace console
