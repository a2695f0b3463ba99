#include "console/window_box.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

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

}  // namespace

int show_error_box(const ErrorQuestion& question, SDL_Window* parent) {
  const std::string title = "Unhandled Error #" + std::to_string(question.error);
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

bool BoxProcess::ask(const ErrorQuestion& question, std::uint64_t parent) {
  if (socket_ < 0) return false;
  const Request request{question.error, question.line, parent};
  if (send(socket_, &request, sizeof request, MSG_NOSIGNAL) != sizeof request) return false;
  asking_ = true;
  return true;
}

std::optional<int> BoxProcess::answer() {
  pollfd ready{socket_, POLLIN, 0};
  if (!asking_ || poll(&ready, 1, 0) <= 0) return std::nullopt;
  asking_ = false;
  int button = -1;
  if (recv(socket_, &button, sizeof button, MSG_WAITALL) != sizeof button) return -1;
  return button;
}

void BoxProcess::stop() {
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

void BoxProcess::serve(int socket) {
  setpgid(0, 0);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  bool video = false;  // SDL is started at the first box: most runs never show one
  Request request{};
  while (recv(socket, &request, sizeof request, MSG_WAITALL) == sizeof request) {
    if (!video && request.parent != 0) video = SDL_Init(SDL_INIT_VIDEO) == 0;
    // The game's window, known to SDL here only by its native id; destroying this handle leaves
    // the window itself alone.
    SDL_Window* parent = video && request.parent != 0
                             ? SDL_CreateWindowFrom(reinterpret_cast<const void*>(
                                   static_cast<std::uintptr_t>(request.parent)))
                             : nullptr;
    const int button = show_error_box({request.error, request.line}, parent);
    if (parent) SDL_DestroyWindow(parent);
    if (send(socket, &button, sizeof button, MSG_NOSIGNAL) != sizeof button) break;
  }
  _exit(0);
}

}  // namespace console
