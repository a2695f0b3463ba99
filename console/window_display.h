// The display loop on the main thread: turns SDL's events into key presses, key repeats, the
// Pause hold and the close, shows the error box, and draws the game's settled screen on the
// window's own surface, sending the window only the cells that changed.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>

#include "console/render.h"
#include "console/screen.h"
#include "console/window_backend.h"
#include "console/window_box.h"
#include "console/window_repeat.h"

namespace console {

class WindowDisplay {
 public:
  WindowDisplay(SDL_Window* window, Uint32 wake_event, BoxProcess& boxes, WindowBackend& backend);
  ~WindowDisplay();
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  // Runs until the program has ended or the window was closed.
  void run();

 private:
  using Clock = std::chrono::steady_clock;

  void handle(const SDL_Event& event);
  void key_down(const SDL_KeyboardEvent& key);
  // Alt+Enter, pressed in the window or in the error box: window or full screen.
  void switch_full_screen();
  void show_error_report(const ErrorQuestion& question);
  void answer_error_report(int button);
  // Shows the game's latest picture, painting only the cells that changed since the last frame
  // unless the whole window needs it.
  void draw_frame();
  // Where the picture goes on a new window surface: its scale, offset and colours.
  void aim_canvas(SDL_Surface* surface);
  int wait_milliseconds(Clock::time_point now) const;

  SDL_Window* window_;
  std::uint64_t native_window_;  // 0 when not an X11 window
  Uint32 wake_event_;
  BoxProcess& boxes_;
  WindowBackend& backend_;
  Clock::duration frame_;
  Screen screen_;                  // the game's latest picture
  Screen drawn_;                   // what the window shows
  Canvas canvas_;                  // on the window's surface, or on shadow_
  SDL_Surface* shadow_ = nullptr;  // owned; only for a window of another depth or a small one
  int surface_width_ = 0;
  int surface_height_ = 0;
  bool paint_all_ = true;  // the next frame paints every cell: a new surface
  bool push_all_ = false;  // the next frame sends the whole surface: the window lost its pixels
  KeyRepeat repeat_;
  bool shown_ = false;
  bool fullscreen_ = false;
  // Frames are drawn only when there is something new to show, at most one per display frame.
  bool want_frame_ = false;
  Clock::time_point next_frame_ = Clock::now();
};

}  // namespace console
