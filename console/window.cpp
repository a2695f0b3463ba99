#include "console/window.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <thread>

#include "console/render.h"
#include "console/window_backend.h"
#include "console/window_box.h"
#include "console/window_display.h"
#include "console/window_x11.h"

namespace console {

namespace {

struct SdlDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

// SDL itself, for the length of the run.
struct SdlVideo {
  bool ok = SDL_Init(SDL_INIT_VIDEO) == 0;
  ~SdlVideo() { SDL_Quit(); }
};

}  // namespace

int run_in_window(const std::function<void(Console&)>& program) {
  // Forked first, while this is the only thread and SDL holds no connection to the display.
  BoxProcess boxes;
  // The picture goes straight onto the window's own surface, cells as they change, with no
  // renderer and no GPU: a software OpenGL would cost threads and memory for nothing.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SdlVideo video;
  if (!video.ok) {
    std::fprintf(stderr, "darvik: cannot open the display: %s\n", SDL_GetError());
    return 1;
  }
  const Uint32 wake_event = SDL_RegisterEvents(1);
  std::unique_ptr<SDL_Window, SdlDeleter> window(
      SDL_CreateWindow("Untitled", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPixelWidth,
                       kPixelHeight, SDL_WINDOW_HIDDEN));
  if (!window) {
    std::fprintf(stderr, "darvik: cannot open the window: %s\n", SDL_GetError());
    return 1;
  }
  // Keys come from key presses only; no text input, no input method.
  SDL_StopTextInput();
  end_when_display_lost(native_window_id(window.get()));

  WindowBackend backend([wake_event] {
    SDL_Event event{};
    event.type = wake_event;
    SDL_PushEvent(&event);
  });
  std::exception_ptr failure;
  std::thread game([&] {
    int status = 0;
    try {
      Console con(backend);
      program(con);
    } catch (const ProgramExit& exit) {
      status = exit.status;
    } catch (...) {
      failure = std::current_exception();
      status = 1;
    }
    backend.finish(status);
  });
  WindowDisplay display(window.get(), wake_event, boxes, backend);
  display.run();
  boxes.stop();
  // A closed window has woken every wait of the game; it throws ProgramExit at its next call.
  SDL_HideWindow(window.get());
  game.join();
  if (failure) std::rethrow_exception(failure);
  return backend.finished().value_or(0);
}

}  // namespace console
