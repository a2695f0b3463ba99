// Watches the game's window from outside, through the X server, for the window benchmark and the
// end-to-end runs.
//
//   x_probe first-frame SECONDS
//       Waits for a mapped window titled "Untitled" whose picture is no longer all black; prints
//       the wall-clock time it was seen (microseconds since the epoch) and the window's id.
//   x_probe latency WINDOW PRESSES
//       Presses "6" and "4" in turn through XTEST (the hero steps right and back, row 15 of the
//       village), each time measuring until the two cells he moves between change on the screen;
//       prints the median and the worst in milliseconds.
//   x_probe destroy WINDOW
//       Destroys the window, as another program may: the game must end with one clear line.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

bool is_viewable(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

std::optional<Window> find_window(Display* display, Window under, const char* title) {
  char* name = nullptr;
  if (XFetchName(display, under, &name) && name) {
    const bool match = std::strcmp(name, title) == 0;
    XFree(name);
    if (match && is_viewable(display, under)) return under;
  }
  Window root, parent;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, under, &root, &parent, &children, &count)) return std::nullopt;
  std::optional<Window> found;
  for (unsigned i = 0; i < count && !found; ++i) found = find_window(display, children[i], title);
  if (children) XFree(children);
  return found;
}

// The pixels of a rectangle of the window, as the screen shows them.
std::vector<unsigned long> grab(Display* display, Window window, int x, int y, int w, int h) {
  std::vector<unsigned long> pixels;
  XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(w),
                            static_cast<unsigned>(h), AllPlanes, ZPixmap);
  if (!image) return pixels;
  pixels.reserve(static_cast<std::size_t>(w) * h);
  for (int row = 0; row < h; ++row) {
    for (int column = 0; column < w; ++column) pixels.push_back(XGetPixel(image, column, row));
  }
  XDestroyImage(image);
  return pixels;
}

int ignore_errors(Display*, XErrorEvent*) {
  return 0;
}  // a window may vanish while we look

int first_frame(Display* display, double seconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < deadline) {
    if (const auto window = find_window(display, DefaultRootWindow(display), "Untitled")) {
      const auto pixels = grab(display, *window, 0, 0, 640, 480);
      const bool drawn =
          std::any_of(pixels.begin(), pixels.end(), [](unsigned long p) { return p != 0; });
      if (drawn) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("%lld 0x%lx\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
                    *window);
        return 0;
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  std::fprintf(stderr, "x_probe: no picture in a window titled Untitled\n");
  return 1;
}

int latency(Display* display, Window window, int presses) {
  // The hero's cell, row 15 column 20, and the one to its right.
  constexpr int kX = 19 * 8, kY = 14 * 16, kW = 16, kH = 16;
  const KeyCode keys[] = {XKeysymToKeycode(display, XK_6), XKeysymToKeycode(display, XK_4)};
  std::vector<double> times;
  for (int i = 0; i < presses; ++i) {
    const auto before = grab(display, window, kX, kY, kW, kH);
    const KeyCode key = keys[i % 2];
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
    const auto pressed = Clock::now();
    const auto deadline = pressed + std::chrono::seconds(2);
    while (grab(display, window, kX, kY, kW, kH) == before) {
      if (Clock::now() > deadline) {
        std::fprintf(stderr, "x_probe: press %d did not reach the screen\n", i + 1);
        return 1;
      }
    }
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - pressed).count());
    // Keys a person types, not a held key: let the game settle between presses.
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
  std::sort(times.begin(), times.end());
  const double median = times.size() % 2
                            ? times[times.size() / 2]
                            : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
  std::printf("%.2f %.2f\n", median, times.back());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_probe: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(ignore_errors);
  int status = 2;
  if (mode == "first-frame" && argc == 3) {
    status = first_frame(display, std::atof(argv[2]));
  } else if (mode == "latency" && argc == 4) {
    status = latency(display, std::strtoul(argv[2], nullptr, 0), std::atoi(argv[3]));
  } else if (mode == "destroy" && argc == 3) {
    XDestroyWindow(display, std::strtoul(argv[2], nullptr, 0));
    XSync(display, False);
    status = 0;
  } else {
    std::fprintf(stderr,
                 "usage: x_probe first-frame SECONDS | latency WINDOW PRESSES | destroy WINDOW\n");
  }
  XCloseDisplay(display);
  return status;
}
