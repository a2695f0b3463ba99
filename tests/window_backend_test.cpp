// The state that the display thread and the game thread share, driven from two real threads (the
// thread sanitizer build checks the locking).
#include "console/window_backend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "console/console.h"

namespace console {
namespace {

using namespace std::chrono_literals;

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

TEST_F(WindowBackendTest, KeyPollTakesKeysInOrderAndOtherwiseWaitsUpToAFrame) {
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

// A pass that only shows the same picture again is idle: the next poll waits for a key, for as long
// as it takes, and still takes every key, Pause and the close at once.
TEST_F(WindowBackendTest, AfterAnIdlePassTheKeyPollWaitsForTheKey) {
  Screen village;
  village.put_text("VILLAGE");
  backend.present(village);  // the pass drew something new
  EXPECT_EQ(backend.poll_key(), std::nullopt);
  backend.present(village);  // the next pass drew the same

  auto poll = on_game_thread([this] { return backend.poll_key(); });
  EXPECT_TRUE(still_running(poll));
  backend.pause_key();
  EXPECT_FALSE(backend.key_press(Key::character('2')));  // swallowed by the Pause hold
  EXPECT_TRUE(still_running(poll));
  backend.key_press(Key::character('6'));
  EXPECT_EQ(poll.get(), Key::character('6'));
}

// Whatever else a pass did, the next poll returns within a frame, so the game goes on with it.
TEST(WindowBackendIdle, APassThatDidMoreThanShowTheSamePictureIsNotIdle) {
  struct Case {
    std::string what;
    std::function<void(WindowBackend&)> pass;
  };
  const std::vector<Case> cases = {
      {"a new picture",
       [](WindowBackend& b) {
         Screen screen;
         screen.put_text("MOVED");
         b.present(screen);
       }},
      {"a pause", [](WindowBackend& b) { b.pause(0.0); }},
      {"a number entry",
       [](WindowBackend& b) {
         b.key_press(Key::character('5'));
         b.entry_key();
       }},
      {"an error report",
       [](WindowBackend& b) {
         auto display = std::async(std::launch::async, [&b] {
           while (!b.take_error_question()) std::this_thread::sleep_for(1ms);
           b.answer_error(true);
         });
         b.error_report(5, 214);
       }},
  };
  for (const Case& c : cases) {
    WindowBackend backend([] {});
    const Screen screen;
    backend.present(screen);
    EXPECT_EQ(backend.poll_key(), std::nullopt) << c.what;
    c.pass(backend);
    backend.present(screen);  // the pass ends with the same picture as before
    auto poll = std::async(std::launch::async, [&] { return backend.poll_key(); });
    EXPECT_EQ(poll.wait_for(1s), std::future_status::ready) << c.what;
    backend.close();  // a poll that waits for ever would still end here
    if (poll.wait_for(1s) == std::future_status::ready) {
      try {
        EXPECT_EQ(poll.get(), std::nullopt) << c.what;
      } catch (const ProgramExit&) {
      }
    }
  }
}

TEST_F(WindowBackendTest, TheSixteenthWaitingKeyIsLost) {
  for (int i = 0; i < 16; ++i)
    backend.key_press(Key::character(static_cast<std::uint8_t>('a' + i)));
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(backend.entry_key(), Key::character(static_cast<std::uint8_t>('a' + i)));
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
  auto entry = on_game_thread([this] { return backend.entry_key(); });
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
      {"number entry", [](WindowBackend& b) { b.entry_key(); }},
      {"key wait", [](WindowBackend& b) { b.pause(std::nullopt); }},
      {"pause", [](WindowBackend& b) { b.pause(3600.0); }},
      {"program end", [](WindowBackend& b) { b.program_end_wait(); }},
      {"error report", [](WindowBackend& b) { b.error_report(5, 214); }},
      {"Pause hold",
       [](WindowBackend& b) {
         b.pause_key();
         b.checkpoint();
       }},
      {"key poll after an idle pass",
       [](WindowBackend& b) {
         const Screen screen;
         b.present(screen);
         b.poll_key();
         b.present(screen);
         b.poll_key();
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
    std::optional<ErrorQuestion> question;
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
