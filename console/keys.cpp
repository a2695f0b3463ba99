/*
 * Builds key texts and runs the type-ahead queue as a ring in a fixed array.
 */
#include "console/keys.h"

namespace console {

std::string Key::text() const {
  if (extended) return std::string{'\0', static_cast<char>(code)};
  return std::string(1, static_cast<char>(code));
}

bool KeyQueue::push(Key key) {
  if (size_ == kCapacity) return false;
  // Wraps past the end: head_ 13 and size_ 4 give slot 2.
  keys_[(head_ + size_) % kCapacity] = key;
  ++size_;
  return true;
}

std::optional<Key> KeyQueue::pop() {
  if (size_ == 0) return std::nullopt;
  Key key = keys_[head_];
  head_ = (head_ + 1) % kCapacity;
  --size_;
  return key;
}

}  // namespace console
