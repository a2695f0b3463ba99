// darvik-replay: plays a script of keys through the game on the headless console and prints the
// screen, the cursor, the events and how the run ended. The script is read as the game asks for
// it and the events wait in a temporary file, so a script of any length runs in the same memory.
// Anything that goes wrong is one line on standard error and exit status 2, with nothing printed
// on standard output and no picture written.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/headless.h"
#include "game/game.h"
#include "tools/replay_command.h"

namespace {

constexpr int kFailure = 2;

struct Failure {
  std::string message;
};

std::string system_error(const std::string& what, int error) {
  return what + ": " + std::strerror(error);
}

bool is_open(int fd) {
  return ::fcntl(fd, F_GETFD) != -1;
}

// The script file (or standard input), a piece at a time.
class FileScriptText : public console::ScriptText {
 public:
  FileScriptText(int fd, std::string name, bool owned)
      : fd_(fd), name_(std::move(name)), owned_(owned) {}
  ~FileScriptText() override {
    if (owned_) ::close(fd_);
  }
  FileScriptText(const FileScriptText&) = delete;
  FileScriptText& operator=(const FileScriptText&) = delete;

  std::string_view read() override {
    for (;;) {
      const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
      if (n >= 0) return {buffer_.data(), static_cast<std::size_t>(n)};
      if (errno != EINTR)
        throw console::ScriptReadError(system_error("cannot read " + name_, errno));
    }
  }

 private:
  int fd_;
  std::string name_;
  bool owned_;
  std::vector<char> buffer_ = std::vector<char>(64 * 1024);
};

std::unique_ptr<console::ScriptText> open_script(const std::optional<std::string>& path,
                                                 bool stdin_closed) {
  if (!path) {
    if (stdin_closed) throw Failure{system_error("cannot read standard input", EBADF)};
    return std::make_unique<FileScriptText>(STDIN_FILENO, "standard input", false);
  }
  const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw Failure{system_error("cannot read " + *path, errno)};
  return std::make_unique<FileScriptText>(fd, *path, true);
}

// The events of the run, in order, kept on disk until the screen has been printed.
class EventSpool {
 public:
  EventSpool() : file_(std::tmpfile()) {
    if (!file_) throw Failure{system_error("cannot make a temporary file", errno)};
  }
  ~EventSpool() { std::fclose(file_); }
  EventSpool(const EventSpool&) = delete;
  EventSpool& operator=(const EventSpool&) = delete;

  void add(const std::string& event) {
    std::fputs(event.c_str(), file_);
    std::fputc('\n', file_);
  }
  // Copies the events to `out`; false when either file failed.
  bool copy_to(std::FILE* out) {
    if (std::fflush(file_) != 0 || std::ferror(file_) || std::fseek(file_, 0, SEEK_SET) != 0) {
      return false;
    }
    char buffer[64 * 1024];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file_)) > 0) {
      if (std::fwrite(buffer, 1, n, out) != n) return false;
    }
    return !std::ferror(file_);
  }

 private:
  std::FILE* file_;
};

// The picture's file. A regular file (or a new one) is written beside itself under a temporary
// name and renamed over only once everything else has worked; a device is written as it is.
class PictureFile {
 public:
  explicit PictureFile(const std::string& path) : path_(path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      if (S_ISDIR(st.st_mode)) throw Failure{system_error("cannot write " + path, EISDIR)};
      fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
      if (fd_ < 0) throw Failure{system_error("cannot write " + path, errno)};
      return;
    }
    // Through a link to a file, the file is what gets replaced.
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
      path_ = resolved;
      std::free(resolved);
    }
    const std::size_t slash = path_.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path_.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    std::string temp = folder + (slash == std::string::npos ? "/." : ".") + name + ".XXXXXX";
    fd_ = ::mkstemp(temp.data());
    if (fd_ < 0) throw Failure{system_error("cannot write " + path, errno)};
    temp_ = temp;
    // The permissions a plain new file would get, or those the file had.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = ::stat(path_.c_str(), &st) == 0 ? (st.st_mode & 07777) : (0666 & ~mask);
    ::fchmod(fd_, mode);
  }
  ~PictureFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
  }
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;

  void write(const std::string& image) {
    std::string_view rest = image;
    while (!rest.empty()) {
      const ssize_t n = ::write(fd_, rest.data(), rest.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw Failure{system_error("cannot write " + path_, n < 0 ? errno : ENOSPC)};
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw Failure{system_error("cannot write " + path_, errno)};
  }
  void commit() {
    if (temp_.empty()) return;
    if (::rename(temp_.c_str(), path_.c_str()) != 0) {
      throw Failure{system_error("cannot write " + path_, errno)};
    }
    temp_.clear();
  }

 private:
  std::string path_;
  std::string temp_;
  int fd_ = -1;
};

int run(const replay::Options& options, bool stdin_closed) {
  auto script = open_script(options.script, stdin_closed);
  std::unique_ptr<PictureFile> picture;
  if (options.ppm) picture = std::make_unique<PictureFile>(*options.ppm);
  EventSpool spool;

  console::HeadlessRun run(std::make_unique<console::ScriptReader>(std::move(script)),
                           options.time_of_day);
  run.backend().send_events_to([&](const std::string& event) { spool.add(event); });
  try {
    run.play(game::start_new_game);
  } catch (const console::ScriptError& error) {
    throw Failure{error.what()};
  } catch (const console::ScriptReadError& error) {
    throw Failure{error.what()};
  }

  if (picture) picture->write(replay::ppm_image(run.screen()));
  const std::string head = run.screen_report(options.colours);
  const std::string tail = run.ending() + "\n";
  errno = 0;
  bool written = std::fwrite(head.data(), 1, head.size(), stdout) == head.size() &&
                 spool.copy_to(stdout) &&
                 std::fwrite(tail.data(), 1, tail.size(), stdout) == tail.size();
  written = std::fflush(stdout) == 0 && written && !std::ferror(stdout);
  if (!written) throw Failure{system_error("cannot write standard output", errno ? errno : EIO)};
  if (picture) picture->commit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool stdin_closed = !is_open(STDIN_FILENO);
  const bool stdout_closed = !is_open(STDOUT_FILENO);
  // A file opened below must not take the place of a closed standard input or error.
  for (int fd : {STDIN_FILENO, STDERR_FILENO}) {
    if (is_open(fd)) continue;
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0 && null != fd) {
      ::dup2(null, fd);
      ::close(null);
    }
  }
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto parsed = replay::parse_options(arguments);
  try {
    if (const auto* message = std::get_if<std::string>(&parsed)) throw Failure{*message};
    // Without a standard output nothing can be shown.
    if (stdout_closed) throw Failure{system_error("cannot write standard output", EBADF)};
    return run(std::get<replay::Options>(parsed), stdin_closed);
  } catch (const Failure& failure) {
    std::fprintf(stderr, "darvik-replay: %s\n", failure.message.c_str());
    return kFailure;
  }
}
