// What the window needs of X11 itself, beside SDL: the native id that makes the error box the game
// window's dialog, a clean end when the display or the window goes away underneath the game, and
// the Alt+Enter that the box would otherwise take for its Enter.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>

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

// Lets threads of the process use X11 each with a connection of its own; called before any other
// X11 call of the process.
void allow_x11_threads();

// SDL's box answers Enter with Yes whatever the modifiers, so Alt+Enter pressed in it would answer
// the question. While this lives, it takes Alt+Enter (either Enter) from the box titled `title`
// that is the dialog of window `parent`, and calls `pressed` (on a thread of its own) for each
// press instead: the box never sees the key, and its question stays open. It watches from before
// the box is made, on a connection of its own.
class BoxAltEnter {
 public:
  BoxAltEnter(std::string title, std::uint64_t parent, std::function<void()> pressed);
  ~BoxAltEnter();
  BoxAltEnter(const BoxAltEnter&) = delete;
  BoxAltEnter& operator=(const BoxAltEnter&) = delete;

 private:
  void watch();

  std::string title_;
  std::uint64_t parent_;
  std::function<void()> pressed_;
  void* display_ = nullptr;  // Xlib's Display, kept out of this header
  int stop_[2] = {-1, -1};   // a pipe: written to end the watch
  std::thread thread_;
};

}  // namespace console
