#include "console/window_box.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

#include "console/window_x11.h"

namespace console {

namespace {

// What the helper is asked.
struct Request {
  int error;
  int line;
  std::uint64_t parent;
};

// Window managers title a box of SDL's smallest width in part ("Unhan...ror #5"). SDL sizes the box
// by its text and buttons, so wide buttons make it wide enough for the title in full.
constexpr const char* kYes = "       Yes       ";
constexpr const char* kNo = "       No        ";

// The helper's word for an Alt+Enter pressed in the box; the answers are 1, 0 and -1.
constexpr int kSwitchFullScreen = 2;

std::string box_title(int error) {
  return "Unhandled Error #" + std::to_string(error);
}

bool send_word(int socket, int word) {
  return send(socket, &word, sizeof word, MSG_NOSIGNAL) == sizeof word;
}

}  // namespace

int show_error_box(const ErrorQuestion& question, SDL_Window* parent) {
  const std::string title = box_title(question.error);
  const std::string text =
      "Line: " + std::to_string(question.line) + "\nIllegal function call\nContinue?";
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, kYes},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, kNo},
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
  // A box closed from its title bar gives no button: that is a No, as Esc is.
  return button == 1 ? 1 : 0;
}

BoxProcess::BoxProcess() {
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

bool BoxProcess::ask(const ErrorQuestion& question, std::uint64_t parent,
                     std::function<void()> news_came) {
  if (socket_ < 0 || asking_) return false;
  const Request request{question.error, question.line, parent};
  if (send(socket_, &request, sizeof request, MSG_NOSIGNAL) != sizeof request) return false;
  asking_ = true;
  reader_ = std::thread([this, news_came = std::move(news_came)] { read_news(news_came); });
  return true;
}

// Blocks on the socket, so that the display thread need not look: it sleeps until news comes.
void BoxProcess::read_news(const std::function<void()>& news_came) {
  for (;;) {
    int word = -1;
    ssize_t got;
    do {
      got = recv(socket_, &word, sizeof word, MSG_WAITALL);
    } while (got < 0 && errno == EINTR);
    // A helper gone, or stopped, gives no box: -1.
    if (got != sizeof word) word = -1;
    const bool done = word != kSwitchFullScreen;
    {
      std::lock_guard lock(mutex_);
      news_.push_back(done ? BoxNews{false, word} : BoxNews{true, -1});
    }
    news_came();
    if (done) return;
  }
}

std::optional<BoxNews> BoxProcess::take_news() {
  std::optional<BoxNews> news;
  {
    std::lock_guard lock(mutex_);
    if (news_.empty()) return std::nullopt;
    news = news_.front();
    news_.pop_front();
  }
  if (!news->switch_full_screen) {
    reader_.join();  // it has returned, or is about to
    asking_ = false;
  }
  return news;
}

void BoxProcess::stop() {
  if (pid_ < 0) return;
  if (asking_) {
    // The helper's end of the socket goes with it, which ends the reader's wait.
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    reader_.join();
    asking_ = false;
  }
  ::close(socket_);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
  socket_ = -1;
  news_.clear();
}

void BoxProcess::serve(int socket) {
  setpgid(0, 0);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  allow_x11_threads();  // SDL's box and the Alt+Enter watch talk to the display from two threads
  bool video = false;   // SDL is started at the first box: most runs never show one
  Request request{};
  while (recv(socket, &request, sizeof request, MSG_WAITALL) == sizeof request) {
    if (!video && request.parent != 0) video = SDL_Init(SDL_INIT_VIDEO) == 0;
    // The game's window, known to SDL here only by its native id; destroying this handle leaves
    // the window itself alone.
    SDL_Window* parent = video && request.parent != 0
                             ? SDL_CreateWindowFrom(reinterpret_cast<const void*>(
                                   static_cast<std::uintptr_t>(request.parent)))
                             : nullptr;
    int button;
    {
      // The box would take Alt+Enter for its Enter, a Yes: the watch takes it from the box first
      // and hands it to the game as the full screen switch it is.
      const std::optional<BoxAltEnter> alt_enter =
          parent
              ? std::optional<BoxAltEnter>(std::in_place, box_title(request.error), request.parent,
                                           [socket] { send_word(socket, kSwitchFullScreen); })
              : std::nullopt;
      button = show_error_box({request.error, request.line}, parent);
    }
    if (parent) SDL_DestroyWindow(parent);
    if (!send_word(socket, button)) break;
  }
  _exit(0);
}

}  // namespace console
