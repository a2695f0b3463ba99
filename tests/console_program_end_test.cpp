// The program end ("Press any key to continue" on row 30, the queue discarded, a new key, exit 0)
// and a closed window ending the program from every kind of wait.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless.h"
#include "tests/console_support.h"

namespace {

using console::Console;
using console::HeadlessRun;
using console::Number;
using console::Step;
using console_test::halt;

using Events = std::vector<std::string>;

// Plays short scripts through a HeadlessRun and checks what a program leaves behind when a wait
// ends it. The test writes a known screen, enters the wait, then reads the screen, events and
// ending back from the run. Both tests rest on the wait not returning, so a flag set just after it
// must stay false.
struct EndCase {
  const char* what;
  std::string script;
  bool poll_first;  // one key poll before the end, leaving keys in the queue
  std::string ending;
};

TEST(ConsoleProgramEnd, ShowsThePromptOnRow30AndWaitsForANewKey) {
  const EndCase cases[] = {
      {"a key ends it", "x", false, "exit 0"},
      {"Shift does not count", "Shift", false, "stopped at program end"},
      {"a key after Shift", "Shift x", false, "exit 0"},
      {"typed-ahead keys come after the discard", "+x", false, "stopped at program end"},
      {"a key after typed-ahead keys", "+x y", false, "exit 0"},
      {"typed-ahead keys after Shift do not count", "Shift +x", false, "stopped at program end"},
      {"a key after Shift and typed-ahead keys", "Shift +x y", false, "exit 0"},
      {"keys left in the queue are discarded", "+1 +2", true, "stopped at program end"},
      {"a new key after the discarded ones", "+1 +2 z", true, "exit 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bool returned = false;
    std::string polled;
    HeadlessRun run(c.script);
    run.play([&](Console& con) {
      con.screen_mode();
      con.print("ROW ONE");
      con.locate(30, 1, Step{1});
      // At 41 characters this outruns the 25 of the prompt, so columns 26 to 41 would still show
      // old text if the row were not cleared.
      con.print_open("AN OLD ROW THIRTY, LONGER THAN THE PROMPT");
      con.set_colour(4);
      // Moves the cursor off row 30, so the prompt's place must come from program_end itself.
      con.locate(5, 9, Step{1});
      // With "+1 +2" this poll takes the 1 and leaves the 2 queued; the end must not take that 2
      // for a new key.
      if (c.poll_first) polled = con.key_poll();
      con.program_end();
      returned = true;  // never reached
    });
    EXPECT_FALSE(returned);
    EXPECT_EQ(polled, c.poll_first ? "1" : "");
    EXPECT_EQ(run.ending(), c.ending);
    EXPECT_EQ(run.ended(), c.ending == "exit 0");
    EXPECT_EQ(run.events(), Events{"program end"});
    EXPECT_EQ(run.row_text(1), "ROW ONE");
    for (int row = 2; row <= 29; ++row) EXPECT_EQ(run.row_text(row), "") << row;
    EXPECT_EQ(run.row_text(30), "Press any key to continue");
    // The prompt takes the colour in force, 4, for its 25 cells; the other 55 of the 80 columns
    // are 0.
    EXPECT_EQ(run.row_colours(30), std::string(25, '4') + std::string(55, '0'));
    EXPECT_EQ(run.screen().cursor_row(), 30);
    EXPECT_EQ(run.screen().cursor_column(), 26);
    EXPECT_EQ(run.screen().foreground(), 4);
  }
}

struct CloseCase {
  const char* what;
  std::string script;
  std::function<void(Console&)> wait;
  Events events;
};

TEST(ConsoleClose, ClosingTheWindowEndsTheProgramFromEveryWait) {
  // Row 0 in the error report case is off the screen, so locate stops to ask, and a close there
  // logs no error event. The program end logs its own event before it waits, hence two in its row.
  const CloseCase cases[] = {
      {"key poll", "none close", halt, {"window closed"}},
      {"number entry",
       "12 close",
       [](Console& con) { (void)con.input_number("N"); },
       {"window closed"}},
      {"pause", "close", [](Console& con) { con.pause(5); }, {"window closed"}},
      {"key wait", "close", [](Console& con) { con.wait_key(); }, {"window closed"}},
      {"error report", "close", [](Console& con) { con.locate(0, Step{7}); }, {"window closed"}},
      {"program end",
       "Shift close",
       [](Console& con) { con.program_end(); },
       {"program end", "window closed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bool went_on = false;
    HeadlessRun run(c.script);
    run.play([&](Console& con) {
      con.screen_mode();
      con.print("BEFORE");
      c.wait(con);
      went_on = true;
      con.print("AFTER");
    });
    EXPECT_FALSE(went_on);
    EXPECT_EQ(run.ending(), "exit 0");
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(run.events(), c.events);
    EXPECT_EQ(run.row_text(1), "BEFORE");
    // Number entry has echoed its prompt and the 12 before the close arrives; the other cases
    // leave row 2 blank.
    EXPECT_EQ(run.row_text(2), c.script == "12 close" ? "N? 12" : "");
  }
}

}  // namespace
