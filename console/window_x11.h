// What the window needs of X11 itself, beside SDL: the native id that makes the error box the game
// window's dialog, and a clean end when the display or the window goes away underneath the game.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace console {

// The native X11 id of `window`, 0 when it is not an X11 window.
std::uint64_t native_window_id(SDL_Window* window);

// Xlib's own handlers of a lost connection and of a refused request print several raw lines and
// call exit() with the game thread still running. In their place: one line on standard error and
// exit status 1, at once. Installed once SDL has opened the display and `window`, so that SDL's
// own handlers come before them; `window` is the native id of the game's window.
void end_when_display_lost(std::uint64_t window);

// Ends the program as above when `event` (one of SDL's window-manager events) says that another
// client destroyed the game's window.
void end_if_window_destroyed(const SDL_Event& event);

}  // namespace console
