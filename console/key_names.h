// The keys a script names ("Enter", "Up", "F12", ...) and their codes: the one list that the
// script reader and the window's keyboard share.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/keys.h"

namespace console {

struct NamedKey {
  std::string_view name;
  Key key;
};

inline constexpr std::array<NamedKey, 27> kNamedKeys{{
    {"Enter", Key::character(kEnter)},
    {"Backspace", Key::character(kBackspace)},
    {"Esc", Key::character(kEscape)},
    {"Space", Key::character(32)},
    {"Tab", Key::character(9)},
    // The cursor and function keys: a zero byte and the scan code.
    {"Up", Key::scan(72)},
    {"Down", Key::scan(80)},
    {"Left", Key::scan(75)},
    {"Right", Key::scan(77)},
    {"Home", Key::scan(71)},
    {"End", Key::scan(79)},
    {"PgUp", Key::scan(73)},
    {"PgDn", Key::scan(81)},
    {"Ins", Key::scan(82)},
    {"Del", Key::scan(83)},
    {"F1", Key::scan(59)},
    {"F2", Key::scan(60)},
    {"F3", Key::scan(61)},
    {"F4", Key::scan(62)},
    {"F5", Key::scan(63)},
    {"F6", Key::scan(64)},
    {"F7", Key::scan(65)},
    {"F8", Key::scan(66)},
    {"F9", Key::scan(67)},
    {"F10", Key::scan(68)},
    {"F11", Key::scan(133)},
    {"F12", Key::scan(134)},
}};

// The key called `name`, or nothing.
constexpr std::optional<Key> named_key(std::string_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  return std::nullopt;
}

// The scan code of the cursor or function key called `name`; any other name does not compile.
consteval std::uint8_t scan_code(std::string_view name) {
  const std::optional<Key> key = named_key(name);
  if (!key || !key->extended) throw "not the name of a cursor or function key";
  return key->code;
}

}  // namespace console
