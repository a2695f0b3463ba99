// Watches the game's window from outside, through the X server, for the end-to-end runs and the
// window benchmark.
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
//   x_probe frames WINDOW DIR
//       Reads the window's picture over and over until SIGTERM, and keeps every picture it showed:
//       DIR/frame-N.ppm for each different one, N from 1 in the order first seen; then prints the
//       numbers of the pictures in the order shown, one a line.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <csignal>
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

volatile std::sig_atomic_t stop_reading = 0;

void stop_frames(int) {
  stop_reading = 1;
}

// A picture of the window as its bytes came from the server.
struct Picture {
  std::vector<char> bytes;
  int width = 0;
  int height = 0;
  int stride = 0;
  unsigned long red = 0, green = 0, blue = 0;
};

std::optional<Picture> read_picture(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return std::nullopt;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  Picture picture;
  picture.width = image->width;
  picture.height = image->height;
  picture.stride = image->bytes_per_line;
  picture.red = image->red_mask;
  picture.green = image->green_mask;
  picture.blue = image->blue_mask;
  if (image->bits_per_pixel != 32) {
    XDestroyImage(image);
    return std::nullopt;
  }
  picture.bytes.assign(image->data, image->data + image->bytes_per_line * image->height);
  XDestroyImage(image);
  return picture;
}

int shift_of(unsigned long mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

bool write_ppm(const Picture& picture, const std::string& file) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  std::fprintf(out, "P6\n%d %d\n255\n", picture.width, picture.height);
  std::vector<unsigned char> row(static_cast<std::size_t>(picture.width) * 3);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      std::uint32_t pixel;
      std::memcpy(&pixel, picture.bytes.data() + y * picture.stride + x * 4, 4);
      unsigned char* rgb = &row[static_cast<std::size_t>(x) * 3];
      rgb[0] = static_cast<unsigned char>((pixel & picture.red) >> shift_of(picture.red));
      rgb[1] = static_cast<unsigned char>((pixel & picture.green) >> shift_of(picture.green));
      rgb[2] = static_cast<unsigned char>((pixel & picture.blue) >> shift_of(picture.blue));
    }
    std::fwrite(row.data(), 1, row.size(), out);
  }
  return std::fclose(out) == 0;
}

int frames(Display* display, Window window, const std::string& dir) {
  std::signal(SIGTERM, stop_frames);
  std::vector<std::vector<char>> seen;  // each different picture once
  std::vector<std::size_t> shown;       // the order they were shown in
  std::optional<std::vector<char>> last_read;
  while (!stop_reading) {
    const std::optional<Picture> picture = read_picture(display, window);
    if (!picture) {
      std::fprintf(stderr, "x_probe: cannot read the window\n");
      return 1;
    }
    // The window shows each picture for a display frame at least, many readings long. A picture
    // read only once may be one read halfway through its update, between the rectangles that
    // make it: a picture counts once two readings in a row show it.
    const bool steady = last_read && *last_read == picture->bytes;
    last_read = picture->bytes;
    if (!steady) continue;
    const auto known = std::find(seen.begin(), seen.end(), picture->bytes);
    const std::size_t number = static_cast<std::size_t>(known - seen.begin());
    if (known == seen.end()) {
      seen.push_back(picture->bytes);
      if (!write_ppm(*picture, dir + "/frame-" + std::to_string(number + 1) + ".ppm")) {
        std::fprintf(stderr, "x_probe: cannot write into %s\n", dir.c_str());
        return 1;
      }
    }
    if (shown.empty() || shown.back() != number) shown.push_back(number);
  }
  for (const std::size_t number : shown) std::printf("%zu\n", number + 1);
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
  } else if (mode == "frames" && argc == 4) {
    status = frames(display, std::strtoul(argv[2], nullptr, 0), argv[3]);
  } else if (mode == "destroy" && argc == 3) {
    XDestroyWindow(display, std::strtoul(argv[2], nullptr, 0));
    XSync(display, False);
    status = 0;
  } else {
    std::fprintf(stderr,
                 "usage: x_probe first-frame SECONDS | latency WINDOW PRESSES | destroy WINDOW |"
                 " frames WINDOW DIR\n");
  }
  XCloseDisplay(display);
  return status;
}
