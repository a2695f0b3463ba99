#include "console/window.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "console/render.h"

namespace console {

namespace {

using Clock = std::chrono::steady_clock;

// One frame of a 60 Hz display: how long an idle key poll waits for a key.
constexpr std::chrono::microseconds kPollFrame{16667};
// How often the display looks for the answer while the error box is up.
constexpr std::chrono::milliseconds kBoxLook{20};

// --- The keyboard.

struct ExtendedKey {
  SDL_Keycode sym;
  std::uint8_t plain, shift, ctrl, alt;  // scan codes; 0: that combination gives nothing
};

// Cursor and function keys: a zero byte and these scan codes.
constexpr std::array<ExtendedKey, 22> kExtendedKeys{{
    {SDLK_UP, 72, 72, 0, 0},        {SDLK_DOWN, 80, 80, 0, 0},       {SDLK_LEFT, 75, 75, 115, 0},
    {SDLK_RIGHT, 77, 77, 116, 0},   {SDLK_HOME, 71, 71, 119, 0},     {SDLK_END, 79, 79, 117, 0},
    {SDLK_PAGEUP, 73, 73, 132, 0},  {SDLK_PAGEDOWN, 81, 81, 118, 0}, {SDLK_INSERT, 82, 82, 0, 0},
    {SDLK_DELETE, 83, 83, 0, 0},    {SDLK_F1, 59, 84, 94, 104},      {SDLK_F2, 60, 85, 95, 105},
    {SDLK_F3, 61, 86, 96, 106},     {SDLK_F4, 62, 87, 97, 107},      {SDLK_F5, 63, 88, 98, 108},
    {SDLK_F6, 64, 89, 99, 109},     {SDLK_F7, 65, 90, 100, 110},     {SDLK_F8, 66, 91, 101, 111},
    {SDLK_F9, 67, 92, 102, 112},    {SDLK_F10, 68, 93, 103, 113},    {SDLK_F11, 133, 135, 137, 139},
    {SDLK_F12, 134, 136, 138, 140},
}};

struct KeypadKey {
  SDL_Keycode sym;
  char digit;
  std::uint8_t scan;  // 0: the key gives nothing without Num Lock (keypad 5)
};

constexpr std::array<KeypadKey, 11> kKeypadKeys{{
    {SDLK_KP_0, '0', 82},
    {SDLK_KP_1, '1', 79},
    {SDLK_KP_2, '2', 80},
    {SDLK_KP_3, '3', 81},
    {SDLK_KP_4, '4', 75},
    {SDLK_KP_5, '5', 0},
    {SDLK_KP_6, '6', 77},
    {SDLK_KP_7, '7', 71},
    {SDLK_KP_8, '8', 72},
    {SDLK_KP_9, '9', 73},
    {SDLK_KP_PERIOD, '.', 83},
}};

// What Shift makes of the US layout's keys that are not letters.
char shifted(char c) {
  constexpr std::string_view kPlain = "1234567890-=[]\\;',./`";
  constexpr std::string_view kShifted = "!@#$%^&*()_+{}|:\"<>?~";
  const auto at = kPlain.find(c);
  return at == std::string_view::npos ? c : kShifted[at];
}

// Alt with a letter gives the letter key's scan code.
std::uint8_t letter_scan(char letter) {
  constexpr std::string_view kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  constexpr std::uint8_t kFirst[] = {16, 30, 44};
  for (int row = 0; row < 3; ++row) {
    const auto at = kRows[row].find(letter);
    if (at != std::string_view::npos) return static_cast<std::uint8_t>(kFirst[row] + at);
  }
  return 0;
}

}  // namespace

std::optional<Key> key_for_press(SDL_Keycode sym, std::uint16_t mod) {
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool alt = (mod & KMOD_ALT) != 0;

  for (const KeypadKey& k : kKeypadKeys) {
    if (k.sym != sym) continue;
    if ((mod & KMOD_NUM) && !shift) return Key::character(static_cast<std::uint8_t>(k.digit));
    if (k.scan == 0) return std::nullopt;
    return Key::scan(k.scan);
  }
  for (const ExtendedKey& k : kExtendedKeys) {
    if (k.sym != sym) continue;
    const std::uint8_t code = alt ? k.alt : ctrl ? k.ctrl : shift ? k.shift : k.plain;
    if (code == 0) return std::nullopt;
    return Key::scan(code);
  }
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::character(kEnter);
    case SDLK_BACKSPACE:
      return Key::character(ctrl ? 127 : kBackspace);
    case SDLK_ESCAPE:
      return Key::character(kEscape);
    case SDLK_TAB:
      return shift ? Key::scan(15) : Key::character(9);
    case SDLK_KP_DIVIDE:
      return Key::character('/');
    case SDLK_KP_MULTIPLY:
      return Key::character('*');
    case SDLK_KP_MINUS:
      return Key::character('-');
    case SDLK_KP_PLUS:
      return Key::character('+');
    default:
      break;
  }
  if (sym >= 'a' && sym <= 'z') {
    const char letter = static_cast<char>(sym);
    if (alt) return Key::scan(letter_scan(letter));
    if (ctrl) return Key::character(static_cast<std::uint8_t>(letter - 'a' + 1));
    const bool upper = shift != ((mod & KMOD_CAPS) != 0);
    return Key::character(static_cast<std::uint8_t>(upper ? letter - 'a' + 'A' : letter));
  }
  if (sym >= ' ' && sym < 127) {
    const char c = static_cast<char>(sym);
    if (alt) {
      // Alt with the top row: 1-9 and 0 give 120-129, "-" 130 and "=" 131.
      constexpr std::string_view kTopRow = "1234567890-=";
      const auto at = kTopRow.find(c);
      if (at == std::string_view::npos) return std::nullopt;
      return Key::scan(static_cast<std::uint8_t>(120 + at));
    }
    if (ctrl) return std::nullopt;
    return Key::character(static_cast<std::uint8_t>(shift ? shifted(c) : c));
  }
  return std::nullopt;
}

// --- Key repeat.

void KeyRepeat::press(int scancode, Key key, Clock::time_point now) {
  held_ = Held{scancode, key, now + kDelay};
}

void KeyRepeat::release(int scancode) {
  if (held_ && held_->scancode == scancode) held_.reset();
}

std::optional<Key> KeyRepeat::take_due(Clock::time_point now) {
  if (!held_ || now < held_->due) return std::nullopt;
  held_->due += kInterval;
  if (held_->due <= now) held_->due = now + kInterval;
  return held_->key;
}

std::optional<KeyRepeat::Clock::time_point> KeyRepeat::next_due() const {
  if (!held_) return std::nullopt;
  return held_->due;
}

// --- The state the two threads share.

WindowBackend::WindowBackend(std::function<void()> wake_display)
    : wake_display_(std::move(wake_display)) {}

double WindowBackend::time_of_day() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto fraction =
      std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds));
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction.count();
}

std::optional<Key> WindowBackend::poll_key() {
  std::unique_lock lock(mutex_);
  throw_if_closed();
  if (queue_.empty()) {
    changed_.wait_for(lock, kPollFrame, [this] { return closed_ || !queue_.empty(); });
    throw_if_closed();
  }
  return queue_.pop();
}

Key WindowBackend::entry_key(bool) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return closed_ || !queue_.empty(); });
  throw_if_closed();
  return *queue_.pop();
}

void WindowBackend::pause(std::optional<double> seconds) {
  std::unique_lock lock(mutex_);
  const std::uint64_t before = presses_;
  const auto pressed = [this, before] { return closed_ || presses_ != before; };
  if (seconds) {
    // Past a year a pause is as good as endless, and still fits the clock.
    const double wait = std::clamp(*seconds, 0.0, 365.0 * 24 * 3600);
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(wait));
    changed_.wait_until(lock, deadline, pressed);
  } else {
    changed_.wait(lock, pressed);
  }
  throw_if_closed();
}

bool WindowBackend::error_report(int error, int line) {
  {
    std::lock_guard lock(mutex_);
    throw_if_closed();
    question_ = ErrorQuestion{error, line};
    question_taken_ = false;
    answer_.reset();
  }
  wake_display_();
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return closed_ || answer_.has_value(); });
  question_.reset();
  throw_if_closed();
  return *answer_;
}

void WindowBackend::program_end_wait() {
  std::unique_lock lock(mutex_);
  throw_if_closed();
  queue_.clear();
  const std::uint64_t before = entered_;
  changed_.wait(lock, [this, before] { return closed_ || entered_ != before; });
  throw_if_closed();
}

void WindowBackend::present(const Screen& screen) {
  {
    std::lock_guard lock(mutex_);
    if (screen == snapshot_) return;
    snapshot_ = screen;
    fresh_ = true;
    if (wake_pending_) return;
    wake_pending_ = true;
  }
  wake_display_();
}

void WindowBackend::checkpoint() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return closed_ || !held_; });
  throw_if_closed();
}

void WindowBackend::finish(int status) {
  {
    std::lock_guard lock(mutex_);
    finished_ = status;
  }
  wake_display_();
}

bool WindowBackend::key_press(std::optional<Key> key) {
  std::lock_guard lock(mutex_);
  changed_.notify_all();
  if (held_) {
    held_ = false;
    return false;
  }
  ++presses_;
  if (key) {
    ++entered_;
    queue_.push(*key);  // lost when 15 keys wait
  }
  return true;
}

void WindowBackend::pause_key() {
  std::lock_guard lock(mutex_);
  if (held_) return;
  held_ = true;
  ++presses_;
  changed_.notify_all();
}

void WindowBackend::close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
  changed_.notify_all();
}

bool WindowBackend::take_screen(Screen& out) {
  std::lock_guard lock(mutex_);
  wake_pending_ = false;
  if (!fresh_) return false;
  out = snapshot_;
  fresh_ = false;
  return true;
}

std::optional<WindowBackend::ErrorQuestion> WindowBackend::take_error_question() {
  std::lock_guard lock(mutex_);
  if (!question_ || question_taken_ || answer_) return std::nullopt;
  question_taken_ = true;
  return question_;
}

void WindowBackend::answer_error(bool yes) {
  std::lock_guard lock(mutex_);
  answer_ = yes;
  changed_.notify_all();
}

bool WindowBackend::closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

bool WindowBackend::held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

std::optional<int> WindowBackend::finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

// --- The window.

namespace {

struct SdlDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

// --- The error report's box.

// Shows the box on the calling thread, blocking until it is answered: 1 for Yes, 0 for No, -1 when
// no box could be shown.
int show_error_box(const WindowBackend::ErrorQuestion& question, SDL_Window* parent) {
  const std::string title = "Unhandled Error #" + std::to_string(question.error);
  const std::string text =
      "Line: " + std::to_string(question.line) + "\nIllegal function call\nContinue?";
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
  };
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_ERROR | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  box.window = parent;
  box.title = title.c_str();
  box.message = text.c_str();
  box.numbuttons = 2;
  box.buttons = buttons;
  int button = -1;
  if (SDL_ShowMessageBox(&box, &button) != 0) {
    std::fprintf(stderr, "darvik: cannot show the error report: %s\n", SDL_GetError());
    return -1;
  }
  return button;
}

// SDL shows a box only on the main thread, and blocks there until it is answered: the window could
// neither repaint nor close while the box is up. So a helper process, forked before SDL and the
// game thread start, shows each box on its own main thread, and the window goes on meanwhile.
class BoxProcess {
 public:
  BoxProcess() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    const pid_t pid = fork();
    if (pid < 0) {
      ::close(ends[0]);
      ::close(ends[1]);
      return;
    }
    if (pid == 0) {
      ::close(ends[0]);
      serve(ends[1]);
    }
    ::close(ends[1]);
    setpgid(pid, pid);  // the child does so too; whichever comes first
    pid_ = pid;
    socket_ = ends[0];
  }
  ~BoxProcess() { stop(); }
  BoxProcess(const BoxProcess&) = delete;
  BoxProcess& operator=(const BoxProcess&) = delete;

  // Puts up the box; false when there is no helper to show it.
  bool ask(const WindowBackend::ErrorQuestion& question) {
    if (socket_ < 0) return false;
    const int request[2] = {question.error, question.line};
    if (send(socket_, request, sizeof request, MSG_NOSIGNAL) != sizeof request) return false;
    asking_ = true;
    return true;
  }
  bool asking() const { return asking_; }
  // The answer, once the box is closed: as show_error_box gives it.
  std::optional<int> answer() {
    pollfd ready{socket_, POLLIN, 0};
    if (!asking_ || poll(&ready, 1, 0) <= 0) return std::nullopt;
    asking_ = false;
    int button = -1;
    if (recv(socket_, &button, sizeof button, MSG_WAITALL) != sizeof button) return -1;
    return button;
  }
  // Ends the helper, taking down a box that is still up (and the process SDL shows it from).
  void stop() {
    if (pid_ < 0) return;
    ::close(socket_);
    if (asking_) {
      kill(-pid_, SIGKILL);
      kill(pid_, SIGKILL);
    }
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    socket_ = -1;
  }

 private:
  [[noreturn]] static void serve(int socket) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int request[2];
    while (recv(socket, request, sizeof request, MSG_WAITALL) == sizeof request) {
      const int button = show_error_box({request[0], request[1]}, nullptr);
      if (send(socket, &button, sizeof button, MSG_NOSIGNAL) != sizeof button) break;
    }
    _exit(0);
  }

  pid_t pid_ = -1;
  int socket_ = -1;
  bool asking_ = false;
};

// SDL itself, for the length of the run.
struct SdlVideo {
  bool ok = SDL_Init(SDL_INIT_VIDEO) == 0;
  ~SdlVideo() { SDL_Quit(); }
};

int refresh_rate(SDL_Window* window) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 30 &&
      mode.refresh_rate <= 240) {
    return mode.refresh_rate;
  }
  return 60;
}

class Display {
 public:
  Display(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture, Uint32 wake_event,
          BoxProcess& boxes, WindowBackend& backend)
      : window_(window),
        renderer_(renderer),
        texture_(texture),
        wake_event_(wake_event),
        boxes_(boxes),
        backend_(backend),
        frame_(std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / refresh_rate(window)))),
        pixels_(static_cast<std::size_t>(kPixelWidth) * kPixelHeight) {}

  // Runs until the program has ended or the window was closed.
  void run();

 private:
  void handle(const SDL_Event& event);
  void key_down(const SDL_KeyboardEvent& key);
  void show_error_report(const WindowBackend::ErrorQuestion& question);
  void answer_error_report(int button);
  void upload(const Screen& screen);
  void present_frame();
  int wait_milliseconds(Clock::time_point now) const;

  SDL_Window* window_;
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

void Display::run() {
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
    if (const auto button = boxes_.answer()) answer_error_report(*button);
    if (want_frame_ && now >= next_frame_) {
      want_frame_ = false;
      if (backend_.take_screen(screen_)) upload(screen_);
      if (shown_) present_frame();
      next_frame_ = now + frame_;
    }
  }
}

// Until the next frame when there is something to show, the next key repeat, or the next event.
int Display::wait_milliseconds(Clock::time_point now) const {
  std::optional<Clock::time_point> until = repeat_.next_due();
  if (want_frame_) until = until ? std::min(*until, next_frame_) : next_frame_;
  // The box's answer comes on a socket that SDL does not watch: look every few frames.
  if (boxes_.asking()) until = until ? std::min(*until, now + kBoxLook) : now + kBoxLook;
  if (!until) return -1;
  if (*until <= now) return 0;
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*until - now);
  return static_cast<int>(wait.count());
}

void Display::handle(const SDL_Event& event) {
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
        case SDL_WINDOWEVENT_SIZE_CHANGED:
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
    default:
      if (event.type == wake_event_) want_frame_ = true;  // the game has a new picture
      break;
  }
}

void Display::key_down(const SDL_KeyboardEvent& key) {
  const SDL_Keysym& sym = key.keysym;
  const bool ctrl = (sym.mod & KMOD_CTRL) != 0;
  if ((sym.scancode == SDL_SCANCODE_PAUSE || sym.scancode == SDL_SCANCODE_SCROLLLOCK) && ctrl) {
    backend_.close();  // Break
    return;
  }
  if (boxes_.asking()) return;  // the box is modal: the game waits for its answer alone
  if (sym.scancode == SDL_SCANCODE_PAUSE) {
    repeat_.stop();
    backend_.pause_key();
    return;
  }
  if ((sym.sym == SDLK_RETURN || sym.sym == SDLK_KP_ENTER) && (sym.mod & KMOD_ALT)) {
    repeat_.stop();
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    want_frame_ = true;
    return;
  }
  const std::optional<Key> entered = key_for_press(sym.sym, sym.mod);
  if (backend_.key_press(entered) && entered) {
    repeat_.press(sym.scancode, *entered, Clock::now());
  } else {
    repeat_.stop();
  }
}

void Display::show_error_report(const WindowBackend::ErrorQuestion& question) {
  repeat_.stop();
  if (boxes_.ask(question)) return;
  // Without the helper the box blocks this thread; the screen behind it is as the step left it.
  if (backend_.take_screen(screen_)) upload(screen_);
  if (shown_) present_frame();
  const int button = show_error_box(question, shown_ ? window_ : nullptr);
  // A close that came while the box was up wins over its answer.
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  answer_error_report(button);
}

void Display::answer_error_report(int button) {
  if (backend_.closed()) return;
  // Without a box nobody can answer; the game goes on rather than end under the player.
  backend_.answer_error(button != 0);
  want_frame_ = true;
}

void Display::upload(const Screen& screen) {
  render(screen, pixels_.data());
  SDL_UpdateTexture(texture_, nullptr, pixels_.data(), kPixelWidth * 4);
  if (!shown_) {
    // The window opens with the first picture of the screen.
    SDL_ShowWindow(window_);
    shown_ = true;
  }
}

void Display::present_frame() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace

int run_in_window(const std::function<void(Console&)>& program) {
  // Forked first, while this is the only thread and SDL holds no connection to the display.
  BoxProcess boxes;
  // Fullscreen scales the picture by whole pixels, sharp, with black bars.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // One 640 x 480 picture, drawn only when it changes, needs no GPU; a software OpenGL would cost
  // threads and memory for nothing. SDL's own variables still choose another renderer.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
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
  std::unique_ptr<SDL_Renderer, SdlDeleter> renderer(SDL_CreateRenderer(window.get(), -1, 0));
  if (!renderer) {
    std::fprintf(stderr, "darvik: cannot draw in the window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RenderSetLogicalSize(renderer.get(), kPixelWidth, kPixelHeight);
  SDL_RenderSetIntegerScale(renderer.get(), SDL_TRUE);
  std::unique_ptr<SDL_Texture, SdlDeleter> texture(
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                        kPixelWidth, kPixelHeight));
  if (!texture) {
    std::fprintf(stderr, "darvik: cannot draw in the window: %s\n", SDL_GetError());
    return 1;
  }
  // Keys come from key presses only; no text input, no input method.
  SDL_StopTextInput();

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
  Display display(window.get(), renderer.get(), texture.get(), wake_event, boxes, backend);
  display.run();
  boxes.stop();
  // A closed window has woken every wait of the game; it throws ProgramExit at its next call.
  SDL_HideWindow(window.get());
  game.join();
  if (failure) std::rethrow_exception(failure);
  return backend.finished().value_or(0);
}

}  // namespace console
