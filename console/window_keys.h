// The window's keyboard: what a key press enters in the queue, for the US layout.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <optional>

#include "console/keys.h"

namespace console {

// The key a press enters in the queue, or nothing (modifiers, lock keys, keys the game's keyboard
// does not have). `mod` is SDL's modifier and lock state at the press.
std::optional<Key> key_for_press(SDL_Keycode sym, std::uint16_t mod);

}  // namespace console
