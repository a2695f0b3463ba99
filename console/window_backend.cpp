#include "console/window_backend.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace console {

namespace {

using Clock = std::chrono::steady_clock;

// One frame of a 60 Hz display: how long a key poll waits for a key after a pass that changed the
// screen.
constexpr std::chrono::microseconds kPollFrame{16667};

}  // namespace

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
    const auto key_or_close = [this] { return closed_ || !queue_.empty(); };
    // A pass since the last poll that only showed the same picture again changed nothing, and
    // without a key the next one will not either: the game may as well wait here for the key.
    // Every press, the Pause key's hold and the close still reach it at once.
    if (presented_since_poll_ && quiet_since_poll_) {
      changed_.wait(lock, key_or_close);
    } else {
      changed_.wait_for(lock, kPollFrame, key_or_close);
    }
    throw_if_closed();
  }
  presented_since_poll_ = false;
  quiet_since_poll_ = true;
  return queue_.pop();
}

Key WindowBackend::entry_key() {
  std::unique_lock lock(mutex_);
  quiet_since_poll_ = false;
  changed_.wait(lock, [this] { return closed_ || !queue_.empty(); });
  throw_if_closed();
  return *queue_.pop();
}

void WindowBackend::pause(std::optional<double> seconds) {
  std::unique_lock lock(mutex_);
  quiet_since_poll_ = false;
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
    quiet_since_poll_ = false;  // every pass that reports is seen: not idle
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
  quiet_since_poll_ = false;
  throw_if_closed();
  queue_.clear();
  const std::uint64_t before = entered_;
  changed_.wait(lock, [this, before] { return closed_ || entered_ != before; });
  throw_if_closed();
}

void WindowBackend::present(const Screen& screen) {
  {
    std::lock_guard lock(mutex_);
    presented_since_poll_ = true;
    if (screen == snapshot_) return;
    quiet_since_poll_ = false;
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

std::optional<ErrorQuestion> WindowBackend::take_error_question() {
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
}  // namespace console
