// Keys as the game sees them, and the type-ahead queue the platform fills.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace console {

// A key with a character has a one-character code; cursor and function keys have a two-character
// code, a zero byte and the scan code.
struct Key {
  std::uint8_t code = 0;
  bool extended = false;

  static constexpr Key character(std::uint8_t c) { return Key{c, false}; }
  static constexpr Key scan(std::uint8_t s) { return Key{s, true}; }
  // The key's text as the key poll returns it.
  std::string text() const;
  bool operator==(const Key&) const = default;
};

inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kEscape = 27;

// First in, first out, at most 15 keys; a key pressed while 15 wait is lost. Not synchronised:
// a backend that fills it from another thread guards it.
class KeyQueue {
 public:
  static constexpr std::size_t kCapacity = 15;

  // False when the key was lost because the queue was full.
  bool push(Key key);
  std::optional<Key> pop();
  void clear() { head_ = size_ = 0; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  std::array<Key, kCapacity> keys_{};
  std::size_t head_ = 0;
  std::size_t size_ = 0;
};

}  // namespace console
