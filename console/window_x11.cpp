#include "console/window_x11.h"

#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <utility>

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

// The box's window may be gone before a request about it arrives; that is no failure of the helper.
int ignore_refusal(::Display*, XErrorEvent*) {
  return 0;
}

// Whether `window` is the box: its title, and the dialog of `parent`.
bool is_box(::Display* display, Window window, const std::string& title, Window parent) {
  // The name in whatever encoding it comes (SDL gives UTF-8); the title is plain ASCII.
  XTextProperty name{};
  if (!XGetWMName(display, window, &name) || !name.value) return false;
  const bool titled = name.format == 8 &&
                      std::string(reinterpret_cast<const char*>(name.value), name.nitems) == title;
  XFree(name.value);
  Window for_window = None;
  return titled && XGetTransientForHint(display, window, &for_window) && for_window == parent;
}

void grab_alt_enter(::Display* display, Window window) {
  // The lock keys change the modifier state that a grab must match exactly.
  const unsigned locks[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};
  for (const KeySym key : {XK_Return, XK_KP_Enter}) {
    const KeyCode code = XKeysymToKeycode(display, key);
    if (code == 0) continue;
    for (const unsigned lock : locks) {
      XGrabKey(display, code, Mod1Mask | lock, window, False, GrabModeAsync, GrabModeAsync);
    }
  }
  XFlush(display);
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

void allow_x11_threads() {
  XInitThreads();
}

BoxAltEnter::BoxAltEnter(std::string title, std::uint64_t parent, std::function<void()> pressed)
    : title_(std::move(title)), parent_(parent), pressed_(std::move(pressed)) {
  ::Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  if (pipe2(stop_, O_CLOEXEC) != 0) {
    XCloseDisplay(display);
    return;
  }
  XSetErrorHandler(ignore_refusal);
  // A held Alt+Enter repeats its press alone, so that one switch is made per press.
  XkbSetDetectableAutoRepeat(display, True, nullptr);
  // Every new top-level window is reported; the box is one of them. Watching before it is made
  // means its making cannot be missed.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  display_ = display;
  thread_ = std::thread([this] { watch(); });
}

BoxAltEnter::~BoxAltEnter() {
  if (!display_) return;
  const char stop = 0;
  while (write(stop_[1], &stop, 1) < 0 && errno == EINTR) {
  }
  thread_.join();
  XCloseDisplay(static_cast<::Display*>(display_));  // the grabs go with the connection
  ::close(stop_[0]);
  ::close(stop_[1]);
}

void BoxAltEnter::watch() {
  auto* display = static_cast<::Display*>(display_);
  const Window parent = static_cast<Window>(parent_);
  Window box = None;
  bool down = false;
  // The box's title and dialog hint may come after the window itself: look again as they change.
  const auto look_at = [&](Window window) {
    if (box == None && is_box(display, window, title_, parent)) {
      box = window;
      grab_alt_enter(display, box);
    }
  };
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      switch (event.type) {
        case CreateNotify:
          if (box != None) break;
          XSelectInput(display, event.xcreatewindow.window, PropertyChangeMask);
          look_at(event.xcreatewindow.window);
          break;
        case PropertyNotify:
          look_at(event.xproperty.window);
          break;
        case KeyPress:  // only the grab sends keys here
          if (!down) pressed_();
          down = true;
          break;
        case KeyRelease:
          down = false;
          break;
        default:
          break;
      }
    }
    pollfd ready[] = {{ConnectionNumber(display), POLLIN, 0}, {stop_[0], POLLIN, 0}};
    if (poll(ready, 2, -1) < 0 && errno != EINTR) return;
    if (ready[1].revents != 0) return;
    if ((ready[0].revents & (POLLERR | POLLHUP)) != 0) return;
  }
}

}  // namespace console
