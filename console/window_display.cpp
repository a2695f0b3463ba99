#include "console/window_display.h"

#include <algorithm>
#include <optional>

#include "console/render.h"
#include "console/window_keys.h"
#include "console/window_x11.h"

namespace console {

namespace {

// The wake event's code for news of the error box; a new picture of the game has code 0.
constexpr Sint32 kBoxNewsCode = 1;

int refresh_rate(SDL_Window* window) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 30 &&
      mode.refresh_rate <= 240) {
    return mode.refresh_rate;
  }
  return 60;
}

}  // namespace

WindowDisplay::WindowDisplay(SDL_Window* window, Uint32 wake_event, BoxProcess& boxes,
                             WindowBackend& backend)
    : window_(window),
      native_window_(native_window_id(window)),
      wake_event_(wake_event),
      boxes_(boxes),
      backend_(backend),
      frame_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / refresh_rate(window)))) {}

WindowDisplay::~WindowDisplay() {
  if (shadow_) SDL_FreeSurface(shadow_);
}

void WindowDisplay::run() {
  while (!backend_.finished() && !backend_.closed()) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, wait_milliseconds(Clock::now()))) {
      handle(event);
      while (SDL_PollEvent(&event)) handle(event);
    }
    const auto now = Clock::now();
    if (const auto key = repeat_.take_due(now)) {
      if (!backend_.key_press(*key)) repeat_.stop();
    }
    if (const auto question = backend_.take_error_question()) show_error_report(*question);
    while (const auto news = boxes_.take_news()) {
      if (news->switch_full_screen) {
        switch_full_screen();
      } else {
        answer_error_report(news->answer);
      }
    }
    if (want_frame_ && now >= next_frame_) {
      want_frame_ = false;
      draw_frame();
      next_frame_ = now + frame_;
    }
  }
}

// Until the next frame when there is something to show, the next key repeat, or the next event.
int WindowDisplay::wait_milliseconds(Clock::time_point now) const {
  std::optional<Clock::time_point> until = repeat_.next_due();
  if (want_frame_) until = until ? std::min(*until, next_frame_) : next_frame_;
  if (!until) return -1;
  if (*until <= now) return 0;
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*until - now);
  return static_cast<int>(wait.count());
}

void WindowDisplay::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      backend_.close();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          backend_.close();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          repeat_.stop();  // its key's release goes elsewhere
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          push_all_ = true;  // the window's pixels are lost, the picture is not
          want_frame_ = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          paint_all_ = true;  // a new surface, a new scale
          want_frame_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      if (event.key.repeat == 0) key_down(event.key);
      break;
    case SDL_KEYUP:
      repeat_.release(event.key.keysym.scancode);
      break;
    case SDL_SYSWMEVENT:
      end_if_window_destroyed(event);
      break;
    default:
      // The game has a new picture, or the box has news (taken after the events).
      if (event.type == wake_event_ && event.user.code != kBoxNewsCode) want_frame_ = true;
      break;
  }
}

void WindowDisplay::key_down(const SDL_KeyboardEvent& key) {
  const SDL_Keysym& sym = key.keysym;
  const bool ctrl = (sym.mod & KMOD_CTRL) != 0;
  if ((sym.scancode == SDL_SCANCODE_PAUSE || sym.scancode == SDL_SCANCODE_SCROLLLOCK) && ctrl) {
    backend_.close();  // Break
    return;
  }
  if ((sym.sym == SDLK_RETURN || sym.sym == SDLK_KP_ENTER) && (sym.mod & KMOD_ALT)) {
    switch_full_screen();
    return;
  }
  if (boxes_.asking()) return;  // the box is modal: the game waits for its answer alone
  if (sym.scancode == SDL_SCANCODE_PAUSE) {
    repeat_.stop();
    backend_.pause_key();
    return;
  }
  const std::optional<Key> entered = key_for_press(sym.sym, sym.mod);
  if (backend_.key_press(entered) && entered) {
    repeat_.press(sym.scancode, *entered, Clock::now());
  } else {
    repeat_.stop();
  }
}

void WindowDisplay::switch_full_screen() {
  repeat_.stop();
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  paint_all_ = true;
  want_frame_ = true;
}

void WindowDisplay::show_error_report(const ErrorQuestion& question) {
  repeat_.stop();
  // The helper's news comes on a thread of its own, which wakes this one with an event.
  const auto news_came = [type = wake_event_] {
    SDL_Event event{};
    event.type = type;
    event.user.code = kBoxNewsCode;
    SDL_PushEvent(&event);
  };
  if (boxes_.ask(question, native_window_, news_came)) return;
  // Without the helper the box blocks this thread; the screen behind it is as the step left it.
  draw_frame();
  const int button = show_error_box(question, shown_ ? window_ : nullptr);
  // A close that came while the box was up wins over its answer.
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  answer_error_report(button);
}

void WindowDisplay::answer_error_report(int button) {
  if (backend_.closed()) return;
  // Without a box (-1) nobody can answer; the game goes on rather than end under the player.
  backend_.answer_error(button != 0);
  want_frame_ = true;
}

void WindowDisplay::draw_frame() {
  const bool fresh = backend_.take_screen(screen_);
  if (!shown_) {
    if (!fresh) return;
    // The window opens with the first picture of the screen.
    SDL_ShowWindow(window_);
    shown_ = true;
    paint_all_ = true;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  if (surface->w != surface_width_ || surface->h != surface_height_) paint_all_ = true;
  if (paint_all_) aim_canvas(surface);
  if (!canvas_.pixels) return;
  SDL_Surface* target = shadow_ ? shadow_ : surface;
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  std::vector<PixelRect> painted;
  if (paint_all_) {
    SDL_FillRect(target, nullptr, canvas_.palette[0]);  // the bars beside a scaled picture
    render(screen_, canvas_);
  } else {
    painted = render_changes(drawn_, screen_, canvas_);
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  drawn_ = screen_;

  const SDL_Rect whole{0, 0, surface->w, surface->h};
  std::vector<SDL_Rect> rects;
  if (paint_all_ || push_all_) {
    rects.push_back(whole);
  } else {
    for (const PixelRect& r : painted) {
      const SDL_Rect rect{r.x, r.y, r.width, r.height};
      SDL_Rect seen;
      if (SDL_IntersectRect(&rect, &whole, &seen)) rects.push_back(seen);
    }
  }
  paint_all_ = push_all_ = false;
  if (rects.empty()) return;
  if (shadow_) {
    for (SDL_Rect& rect : rects) {
      SDL_Rect to = rect;
      SDL_BlitSurface(shadow_, &rect, surface, &to);
    }
  }
  SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

void WindowDisplay::aim_canvas(SDL_Surface* surface) {
  surface_width_ = surface->w;
  surface_height_ = surface->h;
  if (shadow_) {
    SDL_FreeSurface(shadow_);
    shadow_ = nullptr;
  }
  // The cells paint 32-bit pixels on the window's own surface; a window of another depth, or one
  // kept smaller than the picture, gets them through a copy.
  SDL_Surface* target = surface;
  if (surface->format->BytesPerPixel != 4 || surface->w < kPixelWidth ||
      surface->h < kPixelHeight) {
    shadow_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(surface->w, kPixelWidth),
                                             std::max(surface->h, kPixelHeight), 32,
                                             SDL_PIXELFORMAT_RGB888);
    if (!shadow_) return;
    target = shadow_;
  }
  const int scale = std::max(1, std::min(target->w / kPixelWidth, target->h / kPixelHeight));
  canvas_.pixels = static_cast<std::uint32_t*>(target->pixels);
  canvas_.pitch = target->pitch / 4;
  canvas_.scale = scale;
  canvas_.x = (target->w - kPixelWidth * scale) / 2;
  canvas_.y = (target->h - kPixelHeight * scale) / 2;
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    const std::uint32_t rgb = kPalette[i];
    canvas_.palette[i] = SDL_MapRGB(target->format, static_cast<Uint8>(rgb >> 16),
                                    static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb));
  }
}

}  // namespace console
