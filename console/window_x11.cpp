#include "console/window_x11.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace console {

namespace {

// Read by Xlib's handlers, which get no argument of ours.
std::atomic<std::uint64_t> watched{0};

[[noreturn]] void window_lost(const char* what) {
  std::fprintf(stderr, "darvik: %s\n", what);
  std::fflush(stderr);
  // Not exit(): the game thread is still running, and nothing is left to save.
  _exit(1);
}

int connection_lost(::Display*) {
  window_lost("the connection to the display was lost");
}

int request_refused(::Display* display, XErrorEvent* error) {
  const std::uint64_t window = watched.load();
  if ((error->error_code == BadWindow || error->error_code == BadDrawable) && window != 0 &&
      error->resourceid == window) {
    window_lost("the window was destroyed from outside");
  }
  char text[160] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  char line[240];
  std::snprintf(line, sizeof line, "the display refused a request: %s", text);
  window_lost(line);
}

}  // namespace

std::uint64_t native_window_id(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}

void end_when_display_lost(std::uint64_t window) {
  watched = window;
  XSetIOErrorHandler(connection_lost);
  XSetErrorHandler(request_refused);
  // Destruction shows only among the raw X events, which SDL passes on when asked.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void end_if_window_destroyed(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && watched != 0 && x.xdestroywindow.window == watched.load()) {
    window_lost("the window was destroyed from outside");
  }
}

}  // namespace console
