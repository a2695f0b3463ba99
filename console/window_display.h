// The display loop on the main thread: turns SDL's events into key presses, key repeats, the
// Pause hold and the close, shows the error box, and draws the game's settled screen.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "console/screen.h"
#include "console/window_backend.h"
#include "console/window_box.h"
#include "console/window_repeat.h"

namespace console {

class WindowDisplay {
 public:
  WindowDisplay(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture, Uint32 wake_event,
                BoxProcess& boxes, WindowBackend& backend);

  // Runs until the program has ended or the window was closed.
  void run();

 private:
  using Clock = std::chrono::steady_clock;

  void handle(const SDL_Event& event);
  void key_down(const SDL_KeyboardEvent& key);
  void show_error_report(const ErrorQuestion& question);
  void answer_error_report(int button);
  void upload(const Screen& screen);
  void present_frame();
  int wait_milliseconds(Clock::time_point now) const;

  SDL_Window* window_;
  std::uint64_t native_window_;  // 0 when not an X11 window
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  Uint32 wake_event_;
  BoxProcess& boxes_;
  WindowBackend& backend_;
  Clock::duration frame_;
  std::vector<std::uint32_t> pixels_;
  Screen screen_;
  KeyRepeat repeat_;
  bool shown_ = false;
  bool fullscreen_ = false;
  // Frames are drawn only when there is something new to show, at most one per display frame.
  bool want_frame_ = false;
  Clock::time_point next_frame_ = Clock::now();
};

}  // namespace console
