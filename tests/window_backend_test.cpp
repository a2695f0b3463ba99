// The window's keyboard, its key repeat, and the state that the display thread and the game thread
// share, driven from two real threads (the thread sanitizer build checks the locking).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "console/console.h"
#include "console/window.h"

namespace console {
namespace {

using namespace std::chrono_literals;

std::string describe(const std::optional<Key>& key) {
  if (!key) return "nothing";
  return key->extended ? "scan " + std::to_string(key->code) : "char " + std::to_string(key->code);
}

TEST(WindowKeys, PressesGiveTheQueueCodes) {
  struct Case {
    SDL_Keycode sym;
    std::uint16_t mod;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {SDLK_6, KMOD_NONE, "char 54"},
      {SDLK_0, KMOD_NONE, "char 48"},
      {SDLK_RETURN, KMOD_NONE, "char 13"},
      {SDLK_KP_ENTER, KMOD_NONE, "char 13"},
      {SDLK_BACKSPACE, KMOD_NONE, "char 8"},
      {SDLK_ESCAPE, KMOD_NONE, "char 27"},
      {SDLK_SPACE, KMOD_NONE, "char 32"},
      {SDLK_TAB, KMOD_NONE, "char 9"},
      {SDLK_MINUS, KMOD_NONE, "char 45"},
      {SDLK_PERIOD, KMOD_NONE, "char 46"},
      {SDLK_a, KMOD_NONE, "char 97"},
      {SDLK_a, KMOD_LSHIFT, "char 65"},
      {SDLK_a, KMOD_CAPS, "char 65"},
      {SDLK_a, KMOD_CAPS | KMOD_RSHIFT, "char 97"},
      {SDLK_a, KMOD_LCTRL, "char 1"},
      {SDLK_a, KMOD_LALT, "scan 30"},
      {SDLK_1, KMOD_LSHIFT, "char 33"},
      {SDLK_EQUALS, KMOD_LSHIFT, "char 43"},
      {SDLK_SLASH, KMOD_RSHIFT, "char 63"},
      {SDLK_1, KMOD_LALT, "scan 120"},
      {SDLK_UP, KMOD_NONE, "scan 72"},
      {SDLK_DOWN, KMOD_NONE, "scan 80"},
      {SDLK_LEFT, KMOD_NONE, "scan 75"},
      {SDLK_RIGHT, KMOD_NONE, "scan 77"},
      {SDLK_HOME, KMOD_NONE, "scan 71"},
      {SDLK_END, KMOD_NONE, "scan 79"},
      {SDLK_PAGEUP, KMOD_NONE, "scan 73"},
      {SDLK_PAGEDOWN, KMOD_NONE, "scan 81"},
      {SDLK_INSERT, KMOD_NONE, "scan 82"},
      {SDLK_DELETE, KMOD_NONE, "scan 83"},
      {SDLK_F1, KMOD_NONE, "scan 59"},
      {SDLK_F10, KMOD_NONE, "scan 68"},
      {SDLK_F11, KMOD_NONE, "scan 133"},
      {SDLK_F12, KMOD_NONE, "scan 134"},
      {SDLK_F1, KMOD_LSHIFT, "scan 84"},
      {SDLK_LEFT, KMOD_LCTRL, "scan 115"},
      // Keypad digits are digits only with Num Lock on and Shift up.
      {SDLK_KP_8, KMOD_NUM, "char 56"},
      {SDLK_KP_0, KMOD_NUM, "char 48"},
      {SDLK_KP_PERIOD, KMOD_NUM, "char 46"},
      {SDLK_KP_8, KMOD_NONE, "scan 72"},
      {SDLK_KP_8, KMOD_NUM | KMOD_LSHIFT, "scan 72"},
      {SDLK_KP_7, KMOD_NONE, "scan 71"},
      {SDLK_KP_9, KMOD_NONE, "scan 73"},
      {SDLK_KP_4, KMOD_NONE, "scan 75"},
      {SDLK_KP_6, KMOD_NONE, "scan 77"},
      {SDLK_KP_1, KMOD_NONE, "scan 79"},
      {SDLK_KP_2, KMOD_NONE, "scan 80"},
      {SDLK_KP_3, KMOD_NONE, "scan 81"},
      {SDLK_KP_0, KMOD_NONE, "scan 82"},
      {SDLK_KP_PERIOD, KMOD_NONE, "scan 83"},
      {SDLK_KP_5, KMOD_NONE, "nothing"},
      {SDLK_KP_MINUS, KMOD_NONE, "char 45"},
      // Modifiers and lock keys alone enter nothing.
      {SDLK_LSHIFT, KMOD_LSHIFT, "nothing"},
      {SDLK_RCTRL, KMOD_RCTRL, "nothing"},
      {SDLK_LALT, KMOD_LALT, "nothing"},
      {SDLK_CAPSLOCK, KMOD_CAPS, "nothing"},
      {SDLK_NUMLOCKCLEAR, KMOD_NUM, "nothing"},
      {SDLK_SCROLLLOCK, KMOD_NONE, "nothing"},
      {SDLK_LGUI, KMOD_LGUI, "nothing"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(describe(key_for_press(c.sym, c.mod)), c.expected)
        << "key " << c.sym << " with modifiers " << c.mod;
  }
}

TEST(WindowKeys, RepeatAfterHalfASecondThenEvery30Milliseconds) {
  const auto t0 = KeyRepeat::Clock::time_point{} + 1h;
  KeyRepeat repeat;
  EXPECT_FALSE(repeat.next_due());
  repeat.press(7, Key::character('6'), t0);
  EXPECT_FALSE(repeat.take_due(t0 + 499ms));
  EXPECT_EQ(repeat.take_due(t0 + 500ms), Key::character('6'));
  EXPECT_FALSE(repeat.take_due(t0 + 529ms));
  EXPECT_EQ(repeat.take_due(t0 + 530ms), Key::character('6'));
  EXPECT_EQ(repeat.next_due(), t0 + 560ms);
  // A late caller gets one repeat, not a burst, and the rate goes on from then.
  EXPECT_EQ(repeat.take_due(t0 + 700ms), Key::character('6'));
  EXPECT_FALSE(repeat.take_due(t0 + 729ms));
  EXPECT_EQ(repeat.take_due(t0 + 730ms), Key::character('6'));

  // A new key takes over; the old key's release then changes nothing.
  repeat.press(8, Key::character('8'), t0 + 800ms);
  repeat.release(7);
  EXPECT_EQ(repeat.take_due(t0 + 1300ms), Key::character('8'));
  repeat.release(8);
  EXPECT_FALSE(repeat.take_due(t0 + 2s));
  EXPECT_FALSE(repeat.next_due());

  repeat.press(8, Key::character('8'), t0);
  repeat.stop();
  EXPECT_FALSE(repeat.take_due(t0 + 2s));
}

// The display side of a WindowBackend, counting its wakes.
class WindowBackendTest : public ::testing::Test {
 protected:
  std::atomic<int> wakes{0};
  WindowBackend backend{[this] { ++wakes; }};

  // Runs `game` on a thread of its own, as the window does.
  template <class F>
  auto on_game_thread(F game) {
    return std::async(std::launch::async, game);
  }
  // Waits until `what` holds, for a thread that must get there.
  template <class F>
  static void eventually(F what) {
    for (int i = 0; i < 2000 && !what(); ++i) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(what());
  }
  template <class T>
  static bool still_running(std::future<T>& f) {
    return f.wait_for(50ms) == std::future_status::timeout;
  }
};

TEST_F(WindowBackendTest, KeyPollTakesKeysInOrderAndPacesAnIdlePassToAFrame) {
  EXPECT_TRUE(backend.key_press(Key::character('8')));
  EXPECT_TRUE(backend.key_press(std::nullopt));  // Shift: enters nothing
  EXPECT_TRUE(backend.key_press(Key::scan(72)));
  EXPECT_EQ(backend.poll_key(), Key::character('8'));
  EXPECT_EQ(backend.poll_key(), Key::scan(72));

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(backend.poll_key(), std::nullopt);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 15ms);

  // A key that comes while the poll waits is taken at once.
  auto poll = on_game_thread([this] { return backend.poll_key(); });
  backend.key_press(Key::character('6'));
  EXPECT_EQ(poll.get(), Key::character('6'));
}

TEST_F(WindowBackendTest, TheSixteenthWaitingKeyIsLost) {
  for (int i = 0; i < 16; ++i)
    backend.key_press(Key::character(static_cast<std::uint8_t>('a' + i)));
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(backend.entry_key(i == 0), Key::character(static_cast<std::uint8_t>('a' + i)));
  }
  EXPECT_EQ(backend.poll_key(), std::nullopt);
}

TEST_F(WindowBackendTest, PauseEndsOnAnyPressAndTakesNoKey) {
  auto pause = on_game_thread([this] { backend.pause(std::nullopt); });
  EXPECT_TRUE(still_running(pause));
  backend.key_press(std::nullopt);  // a lone Shift
  pause.get();

  pause = on_game_thread([this] { backend.pause(60.0); });
  EXPECT_TRUE(still_running(pause));
  backend.key_press(Key::character('2'));
  pause.get();
  EXPECT_EQ(backend.poll_key(), Key::character('2'));

  // A key pressed before the pause began does not end it; its time does.
  const auto start = std::chrono::steady_clock::now();
  backend.pause(0.05);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
}

TEST_F(WindowBackendTest, EntryKeyWaitsForAKey) {
  auto entry = on_game_thread([this] { return backend.entry_key(true); });
  EXPECT_TRUE(still_running(entry));
  backend.key_press(std::nullopt);
  EXPECT_TRUE(still_running(entry));
  backend.key_press(Key::character('5'));
  EXPECT_EQ(entry.get(), Key::character('5'));
}

TEST_F(WindowBackendTest, ProgramEndDiscardsTheQueueAndIgnoresModifiers) {
  backend.key_press(Key::character('1'));
  auto end = on_game_thread([this] { backend.program_end_wait(); });
  EXPECT_TRUE(still_running(end));
  backend.key_press(std::nullopt);
  EXPECT_TRUE(still_running(end));
  backend.key_press(Key::character('7'));
  end.get();
  EXPECT_EQ(backend.poll_key(), Key::character('7'));  // '1' was discarded
}

TEST_F(WindowBackendTest, PauseKeyHoldsTheGameUntilTheNextPressWhichIsSwallowed) {
  backend.pause_key();
  EXPECT_TRUE(backend.held());
  auto step = on_game_thread([this] { backend.checkpoint(); });
  EXPECT_TRUE(still_running(step));
  backend.pause_key();  // Pause again: still held
  EXPECT_TRUE(still_running(step));
  EXPECT_FALSE(backend.key_press(Key::character('6')));
  step.get();
  EXPECT_FALSE(backend.held());
  EXPECT_EQ(backend.poll_key(), std::nullopt);  // the '6' was swallowed

  // The Pause key ends a running pause, then holds the game at its next step.
  auto pause = on_game_thread([this] { backend.pause(std::nullopt); });
  EXPECT_TRUE(still_running(pause));
  backend.pause_key();
  pause.get();
  step = on_game_thread([this] { backend.checkpoint(); });
  EXPECT_TRUE(still_running(step));
  EXPECT_FALSE(backend.key_press(std::nullopt));  // a lone Shift ends the hold too
  step.get();
}

TEST(WindowBackendClose, ClosingWakesEveryWaitAndStopsTheGame) {
  struct Wait {
    std::string name;
    std::function<void(WindowBackend&)> call;
  };
  const std::vector<Wait> waits = {
      {"number entry", [](WindowBackend& b) { b.entry_key(true); }},
      {"key wait", [](WindowBackend& b) { b.pause(std::nullopt); }},
      {"pause", [](WindowBackend& b) { b.pause(3600.0); }},
      {"program end", [](WindowBackend& b) { b.program_end_wait(); }},
      {"error report", [](WindowBackend& b) { b.error_report(5, 214); }},
      {"Pause hold",
       [](WindowBackend& b) {
         b.pause_key();
         b.checkpoint();
       }},
  };
  for (const Wait& wait : waits) {
    WindowBackend backend([] {});
    auto game = std::async(std::launch::async, [&] { wait.call(backend); });
    EXPECT_EQ(game.wait_for(50ms), std::future_status::timeout) << wait.name;
    backend.close();
    EXPECT_THROW(game.get(), ProgramExit) << wait.name;
  }

  // A busy game stops at its next step, and every later call stops it again.
  WindowBackend backend([] {});
  backend.checkpoint();
  backend.close();
  EXPECT_THROW(backend.checkpoint(), ProgramExit);
  EXPECT_THROW(backend.poll_key(), ProgramExit);
}

TEST_F(WindowBackendTest, PresentWakesTheDisplayOnlyForANewPicture) {
  Screen screen;
  screen.put_text("DARVIK");
  backend.present(screen);
  EXPECT_EQ(wakes, 1);
  backend.present(screen);
  screen.put_text("!");
  backend.present(screen);  // a wake is already on its way
  EXPECT_EQ(wakes, 1);

  Screen shown;
  ASSERT_TRUE(backend.take_screen(shown));
  EXPECT_EQ(shown, screen);
  EXPECT_FALSE(backend.take_screen(shown));

  backend.present(screen);  // the same picture again
  EXPECT_EQ(wakes, 1);
  screen.put_text("?");
  backend.present(screen);
  EXPECT_EQ(wakes, 2);
  ASSERT_TRUE(backend.take_screen(shown));
  EXPECT_EQ(shown.cell(1, 8).ch, '?');
}

TEST_F(WindowBackendTest, ErrorReportAsksTheDisplayOnceAndReturnsTheAnswer) {
  for (const bool yes : {true, false}) {
    const int wakes_before = wakes;
    auto report = on_game_thread([this] { return backend.error_report(5, 318); });
    std::optional<WindowBackend::ErrorQuestion> question;
    eventually([&] {
      if (!question) question = backend.take_error_question();
      return question.has_value();
    });
    EXPECT_EQ(question->error, 5);
    EXPECT_EQ(question->line, 318);
    EXPECT_GT(wakes, wakes_before);
    EXPECT_FALSE(backend.take_error_question());  // shown once
    EXPECT_TRUE(still_running(report));
    backend.answer_error(yes);
    EXPECT_EQ(report.get(), yes);
    EXPECT_FALSE(backend.take_error_question());
  }
}

TEST(WindowBackendFinish, TheEndOfTheProgramWakesTheDisplay) {
  int wakes = 0;
  WindowBackend backend([&] { ++wakes; });
  EXPECT_FALSE(backend.finished());
  std::thread([&] { backend.finish(0); }).join();
  EXPECT_EQ(backend.finished(), 0);
  EXPECT_EQ(wakes, 1);
}

}  // namespace
}  // namespace console
