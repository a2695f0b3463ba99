// The error report's Yes/No box, and the helper process that shows it beside the window.
#pragma once

#include <SDL_video.h>
#include <sys/types.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "console/window_backend.h"

namespace console {

// Shows the box on the calling thread, as the dialog of `parent` when there is one, blocking until
// it is answered: 1 for Yes, 0 for No (Esc, and closing the box from its title bar), -1 when no
// box could be shown.
int show_error_box(const ErrorQuestion& question, SDL_Window* parent);

// What the helper tells while a box of its is up.
struct BoxNews {
  // Alt+Enter was pressed in the box: the player's full screen switch, not the box's Enter.
  bool switch_full_screen = false;
  int answer = -1;  // as show_error_box gives it, when not a switch
};

// SDL shows a box only on the main thread, and blocks there until it is answered: the window could
// neither repaint nor close while the box is up. So a helper process, forked before SDL and the
// game thread start, shows each box on its own main thread, and the window goes on meanwhile. The
// helper is told the game window's native id, so the window manager keeps the box above it as its
// dialog.
class BoxProcess {
 public:
  BoxProcess();
  ~BoxProcess() { stop(); }
  BoxProcess(const BoxProcess&) = delete;
  BoxProcess& operator=(const BoxProcess&) = delete;

  // Puts up the box over the window with native id `parent` (0: none known); false when there is
  // no helper to show it. Until the box is answered, a thread of this process waits for the
  // helper's news and calls `news_came` (from that thread) as each one comes.
  bool ask(const ErrorQuestion& question, std::uint64_t parent, std::function<void()> news_came);
  bool asking() const { return asking_; }
  // The oldest news not yet taken; after the answer the box is done.
  std::optional<BoxNews> take_news();
  // Ends the helper, taking down a box that is still up (and the process SDL shows it from).
  void stop();

 private:
  [[noreturn]] static void serve(int socket);
  void read_news(const std::function<void()>& news_came);

  pid_t pid_ = -1;
  int socket_ = -1;
  bool asking_ = false;
  std::thread reader_;  // while asking: blocks on the helper's socket
  std::mutex mutex_;
  std::deque<BoxNews> news_;
};

}  // namespace console
