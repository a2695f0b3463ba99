// The key poll and the type-ahead queue (15 keys, first in first out, two-character codes), and the
// pauses and key waits that end on a key pressed after they began without taking it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless.h"
#include "console/keys.h"
#include "tests/console_support.h"

namespace {

using console::Console;
using console::HeadlessRun;
using console::Number;
using console_test::poll_all;

using namespace std::string_literals;

std::string ext(int scan) {
  return "\0"s + static_cast<char>(scan);
}

std::vector<std::string> letters(char first, char last) {
  std::vector<std::string> out;
  for (char c = first; c <= last; ++c) out.emplace_back(1, c);
  return out;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct PollCase {
  std::string script;
  std::vector<std::string> polled;
};

TEST(ConsoleKeys, KeyPollGivesEachKeysCodeOldestFirst) {
  const PollCase cases[] = {
      {"8 0 a", {"8", "0", "a"}},
      {"Enter Backspace Esc Space Tab", {"\r", "\b", "\x1b", " ", "\t"}},
      {"Up Down Left Right Home End PgUp PgDn Ins Del",
       {ext(72), ext(80), ext(75), ext(77), ext(71), ext(79), ext(73), ext(81), ext(82), ext(83)}},
      {"F1 F2 F9 F10 F11 F12", {ext(59), ext(60), ext(67), ext(68), ext(133), ext(134)}},
      {"none 5 none", {"", "5", ""}},
      {"+", {"+"}},
      {"++ none", {"+", ""}},
      {"12 none", {"1", "2", ""}},  // one token, two keys: the second waits in the queue
      {"# a comment\n8 # another\n  6", {"8", "6"}},
      {"+8 +6 none 4", {"8", "6", "", "4"}},
      {"+Up none", {ext(72), ""}},
      {"+Shift 5", {"5"}},
      // A sixteenth key is lost, whether pressed at once or typed ahead in several tokens.
      {"ABCDEFGHIJKLMNOP none", letters('A', 'O') + std::vector<std::string>{""}},
      {"+ABCDEFGHIJ +KLMNOPQ none", letters('A', 'O') + std::vector<std::string>{""}},
      {"+ABCDEFGHIJKLMNO X none", letters('A', 'O') + std::vector<std::string>{"X", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    std::vector<std::string> polled;
    HeadlessRun run(c.script);
    run.play([&](Console& con) {
      con.screen_mode();
      poll_all(con, polled);
    });
    EXPECT_EQ(run.ending(), "stopped at key poll");
    EXPECT_EQ(polled, c.polled);
  }
}

TEST(ConsoleKeys, QueueHoldsFifteenFirstInFirstOut) {
  console::KeyQueue queue;
  for (int i = 0; i < 15; ++i)
    EXPECT_TRUE(queue.push(console::Key::character(static_cast<std::uint8_t>('a' + i))));
  EXPECT_FALSE(queue.push(console::Key::character('z')));
  EXPECT_EQ(queue.size(), 15u);
  EXPECT_EQ(queue.pop(), console::Key::character('a'));
  EXPECT_TRUE(queue.push(console::Key::scan(72)));  // room again, at the back
  for (int i = 1; i < 15; ++i)
    EXPECT_EQ(queue.pop(), console::Key::character(static_cast<std::uint8_t>('a' + i)));
  EXPECT_EQ(queue.pop(), console::Key::scan(72));
  EXPECT_EQ(queue.pop(), std::nullopt);
  EXPECT_TRUE(queue.empty());

  EXPECT_EQ(console::Key::character('8').text(), "8");
  EXPECT_EQ(console::Key::scan(80).text(), ext(80));
}

struct PauseCase {
  const char* what;
  std::string script;
  bool timed;                       // pause(2.5) or wait_key()
  std::vector<std::string> polled;  // the polls after the pause
  bool ran_out;                     // the clock moved on by the pause's duration
};

TEST(ConsoleKeys, PausesEndOnAKeyPressedDuringThemAndLeaveItQueued) {
  const PauseCase cases[] = {
      {"a pause runs out", "wait none", true, {""}, true},
      {"a key ends a pause and is then polled", "7 none", true, {"7", ""}, false},
      {"a key of two keys", "78 none", true, {"7", "8", ""}, false},
      {"Shift ends a pause and enters nothing", "Shift none", true, {""}, false},
      {"typed-ahead keys do not end a pause", "+5 wait none", true, {"5", ""}, true},
      {"typed-ahead keys then Shift", "+5 Shift none", true, {"5", ""}, false},
      {"a key waits for a key", "x none", false, {"x", ""}, false},
      {"Shift ends a key wait", "Shift none", false, {""}, false},
      {"typed-ahead keys do not end a key wait", "+5 x none", false, {"5", "x", ""}, false},
  };
  const double start = 3600.02;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> polled;
    Number before = -1;
    Number after = -1;
    HeadlessRun run(c.script, start);
    run.play([&](Console& con) {
      con.screen_mode();
      before = con.time_of_day();
      if (c.timed)
        con.pause(2.5f);
      else
        con.wait_key();
      after = con.time_of_day();
      poll_all(con, polled);
    });
    EXPECT_EQ(run.ending(), "stopped at key poll");
    EXPECT_EQ(polled, c.polled);
    // 65520 ticks of 1/18.2 s, and 65566 once the pause has run out.
    EXPECT_FLOAT_EQ(before, 3600.0f);
    EXPECT_FLOAT_EQ(after, c.ran_out ? 3602.5275f : 3600.0f);
  }
}

TEST(ConsoleKeys, AKeyWaitingBeforeAPauseDoesNotEndIt) {
  std::vector<std::string> polled;
  HeadlessRun run("7 wait none");
  run.play([&](Console& con) {
    con.screen_mode();
    con.pause(1);  // ended by the 7, which stays queued
    con.pause(1);  // the 7 was pressed before this one began: it runs out
    poll_all(con, polled);
  });
  EXPECT_EQ(run.ending(), "stopped at key poll");
  EXPECT_EQ(polled, (std::vector<std::string>{"7", ""}));
}

// The clock ticks 18.2 times a second.
TEST(ConsoleKeys, TheClockIsTheRunsTimeRoundedToTicks) {
  struct Case {
    double time;
    Number reading;
  };
  const Case cases[] = {
      {0.0, 0.0f},
      {3600.02, 3600.0f},     // 65520.36 ticks, down to 65520: the hour itself
      {100.03, 100.05495f},   // 1820.55 ticks, up to 1821
      {43210.5, 43210.495f},  // 786431.1 ticks, down to 786431
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    Number read = -1;
    HeadlessRun run("", c.time);
    run.play([&](Console& con) { read = con.time_of_day(); });
    EXPECT_FLOAT_EQ(read, c.reading);
  }
}

TEST(ConsoleKeys, RunsOutAtAPauseOrAKeyWait) {
  HeadlessRun pause_run("");
  pause_run.play([](Console& con) { con.pause(3); });
  EXPECT_EQ(pause_run.ending(), "stopped at pause");
  HeadlessRun wait_run("");
  wait_run.play([](Console& con) { con.wait_key(); });
  EXPECT_EQ(wait_run.ending(), "stopped at key wait");
  HeadlessRun poll_run("+1");
  poll_run.play([](Console& con) {
    (void)con.key_poll();
    (void)con.key_poll();
  });
  EXPECT_EQ(poll_run.ending(), "stopped at key poll");
}

}  // namespace
