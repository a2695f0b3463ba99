// Number entry: the prompt, the echo of each keystroke that can still grow into one number, the
// keystrokes dropped without a trace, Backspace, the 255-character line, typed-ahead keys, the
// value rounded once to single precision, and Enter ending the line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless.h"
#include "tests/console_support.h"

namespace {

using console::Console;
using console::HeadlessRun;
using console::Number;
using console::Prompt;
using console::Step;
using console_test::halt;
using console_test::poll_all;

std::string rstrip(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Each character of `keys` as a script token of its own.
std::string one_by_one(const std::string& keys) {
  std::string script;
  for (char c : keys) script += std::string(1, c) + " ";
  return script;
}

struct EntryCase {
  std::string script;
  std::string echo;  // what stands behind "N? " when Enter is pressed
  Number value;
};

TEST(ConsoleNumberEntry, KeystrokesThatCannotGrowIntoANumberAreDropped) {
  const EntryCase cases[] = {
      {"Enter", "", 0},
      {"- Enter", "-", 0},
      {". Enter", ".", 0},
      {"-. Enter", "-.", 0},
      {"12 Enter", "12", 12},
      {"-3 Enter", "-3", -3},
      {"0.5 Enter", "0.5", 0.5f},
      {".05 Enter", ".05", 0.05f},
      {"0.05 Enter", "0.05", 0.05f},
      {"-.5 Enter", "-.5", -0.5f},
      {"0.00 Enter", "0.00", 0},
      {"05 Enter", "0", 0},  // no digit after a 0 that opens the digits
      {"-05 Enter", "-0", 0},
      {"00 Enter", "0", 0},
      {"007 Enter", "0", 0},
      {"105 Enter", "105", 105},
      {"10.05 Enter", "10.05", 10.05f},
      {"1.2.3 Enter", "1.23", 1.23f},  // a second point
      {"+ 5 Enter", "5", 5},           // a leading "+"
      {"1+2 Enter", "12", 12},
      {"1-2 Enter", "12", 12},
      {"--3 Enter", "-3", -3},
      {"Space 1 Space 2 Enter", "12", 12},  // blanks
      {"1,000 Enter", "1000", 1000},        // commas
      {"abc12 Enter", "12", 12},
      {"Tab 7 Enter", "7", 7},
      {"1E3 Enter", "1E3", 1000},
      {"1e3 Enter", "1e3", 1000},
      {"1E-2 Enter", "1E-2", 0.01f},
      {"1E+2 Enter", "1E+2", 100},
      {"1E05 Enter", "1E05", 100000},  // a 0 may open the exponent's digits
      {"1E Enter", "1E", 1},
      {"1E- Enter", "1E-", 1},
      {"1e+ Enter", "1e+", 1},
      {"E5 Enter", "5", 5},  // the exponent only after a digit
      {"-E5 Enter", "-5", -5},
      {".E5 Enter", ".5", 0.5f},
      {"1E2E1 Enter", "1E21", 1e21f},  // one exponent
      {"1E2- Enter", "1E2", 100},      // its sign only right after it
      {"1E-+2 Enter", "1E-2", 0.01f},
      {"1E2.5 Enter", "1E25", 1e25f},          // no point in the exponent
      {"1 Left 2 Del F1 Up Enter", "12", 12},  // two-character keys are ignored
      {"12 Backspace 3 Enter", "13", 13},
      {"Backspace Backspace 7 Enter", "7", 7},  // the prompt is not rubbed out
      {"5 Backspace Backspace Backspace 6 Enter", "6", 6},
      {"0 Backspace 5 Enter", "5", 5},
      {"1. Backspace . 5 Enter", "1.5", 1.5f},
      {"1E Backspace 2 Enter", "12", 12},
      {"- Backspace 5 Enter", "5", 5},
      {"12 Backspace Backspace Enter", "", 0},
      {"1234567890123456 Enter", "123456789012345", 123456789012345.0f},  // 15 keys at once
      {"0.1 Enter", "0.1", 0.1f},
      {"16777217 Enter", "16777217", 16777216.0f},
      {"3.4E38 Enter", "3.4E38", 3.4e38f},
      // A keystroke that would take the number past single precision is dropped too.
      {"3.4E39 Enter", "3.4E3", 3400},
      {"1E38 Enter", "1E38", 1e38f},
      {"-4E38 Enter", "-4E3", -4000},
      {one_by_one(std::string(39, '9')) + "Enter", std::string(38, '9'), 1e38f},
      {"1E-50 Enter", "1E-50", 0},
      // Below the smallest normal single a subnormal is left, and only far below it 0.
      {"20E-45 Enter", "20E-45", 2e-44f},
      {"-1E-45 Enter", "-1E-45", -1e-45f},
      {"20E-88 Enter", "20E-88", 0},
      // Just above the midpoint between 1 and the next single: rounded once it is the next
      // single; rounded first to double it would be the midpoint, and then 1.
      {one_by_one("1.0000000596046447753906251") + "Enter", "1.0000000596046447753906251",
       std::nextafter(1.0f, 2.0f)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Number got = -999;
    HeadlessRun run(c.script);
    run.play([&](Console& con) {
      con.screen_mode();
      got = con.input_number("N");
      halt(con);
    });
    EXPECT_EQ(run.ending(), "stopped at key poll");
    EXPECT_EQ(run.row_text(1), rstrip("N? " + c.echo));
    EXPECT_EQ(run.row_text(2), "");
    EXPECT_EQ(got, c.value);
    EXPECT_EQ(run.screen().cursor_row(), 2);
    EXPECT_EQ(run.screen().cursor_column(), 1);
  }
}

TEST(ConsoleNumberEntry, PromptWithOrWithoutTheQuestionMark) {
  struct {
    std::string prompt;
    Prompt mark;
    std::string row;
  } const cases[] = {
      {"HOW MANY", Prompt::kQuestion, "HOW MANY? 42"},
      {"COMMAND ", Prompt::kBare, "COMMAND 42"},
      {"", Prompt::kQuestion, "? 42"},
      {"", Prompt::kBare, "42"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    Number got = 0;
    HeadlessRun run("4 2 Enter");
    run.play([&](Console& con) {
      con.screen_mode();
      con.locate(5, 1, Step{1});
      got = con.input_number(c.prompt, c.mark);
      con.print("NEXT");
      halt(con);
    });
    EXPECT_EQ(got, 42);
    EXPECT_EQ(run.row_text(5), c.row);
    EXPECT_EQ(run.row_text(6), "NEXT");
  }
}

// The prompt with its "? " is one print item: it moves to the next row whole when it would run
// past column 80.
TEST(ConsoleNumberEntry, APromptThatWouldRunPastColumn80StartsTheNextRow) {
  struct {
    Number column;
    std::string row5, row6;
  } const cases[] = {
      {69, std::string(68, ' ') + "PROMPT123? 7", ""},
      {70, std::string(69, ' ') + "PROMPT123?", "7"},  // fills column 80; the echo wraps
      {71, "", "PROMPT123? 7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    HeadlessRun run("7 Enter");
    run.play([&](Console& con) {
      con.screen_mode();
      con.locate(5, c.column, Step{1});
      (void)con.input_number("PROMPT123");
      halt(con);
    });
    EXPECT_EQ(run.row_text(5), c.row5);
    EXPECT_EQ(run.row_text(6), c.row6);
  }
}

TEST(ConsoleNumberEntry, TheLineHoldsAt255Characters) {
  // "1E-", 251 zeros and "1": 255 characters, worth 0.1; a 256th character ("2") is dropped.
  const std::string zeros(251, '0');
  std::string script = "1 E - ";
  for (int i = 0; i < 251; ++i) script += "0 ";
  Number full = 0;
  Number after_rub_out = 0;
  HeadlessRun run(script + "1 2 Enter " + script + "1 Backspace 3 4 Enter");
  run.play([&](Console& con) {
    con.screen_mode();
    full = con.input_number("", Prompt::kBare);
    after_rub_out = con.input_number("", Prompt::kBare);
    halt(con);
  });
  EXPECT_EQ(full, 0.1f);
  EXPECT_EQ(after_rub_out, 0.001f);
  const std::string line = "1E-" + zeros;  // the last character follows
  for (int entry = 0; entry < 2; ++entry) {
    const int top = 1 + entry * 4;
    EXPECT_EQ(run.row_text(top), line.substr(0, 80));
    EXPECT_EQ(run.row_text(top + 1), line.substr(80, 80));
    EXPECT_EQ(run.row_text(top + 2), line.substr(160, 80));
    EXPECT_EQ(run.row_text(top + 3), line.substr(240) + (entry == 0 ? "1" : "3"));
  }
  EXPECT_EQ(run.row_text(9), "");
}

TEST(ConsoleNumberEntry, BackspaceStepsBackOverAWrap) {
  Number got = 0;
  HeadlessRun run("12345 6 Backspace 7 Backspace Backspace 8 Enter");
  run.play([&](Console& con) {
    con.screen_mode();
    con.print_open(std::string(75, 'x'));
    got = con.input_number("", Prompt::kBare);
    con.print("NEXT");
    halt(con);
  });
  EXPECT_EQ(got, 12348);
  EXPECT_EQ(run.row_text(1), std::string(75, 'x') + "12348");
  EXPECT_EQ(run.row_text(2), "NEXT");
}

// A wrap on row 30 scrolls rows 2-29 and goes on on row 29, while the first part of the line
// stays on row 30: Backspace must rub out the character there, not the one above it.
TEST(ConsoleNumberEntry, BackspaceStepsBackOverAWrapFromRow30) {
  Number got = 0;
  HeadlessRun run("12345 6 Backspace Backspace 8 Enter");
  run.play([&](Console& con) {
    con.screen_mode();
    con.locate(28, 1, Step{1});
    con.print_open(std::string(80, 'r'));
    con.locate(30, 1, Step{1});
    con.print_open(std::string(75, 'x'));
    got = con.input_number("", Prompt::kBare);
    halt(con);
  });
  EXPECT_EQ(got, 12348);
  // Scrolled up twice: by the wrap and by Enter's line end on row 30.
  EXPECT_EQ(run.row_text(26), std::string(80, 'r'));
  for (int row = 27; row <= 29; ++row) EXPECT_EQ(run.row_text(row), "") << row;
  EXPECT_EQ(run.row_text(30), std::string(75, 'x') + "12348");
  EXPECT_EQ(run.screen().cursor_row(), 29);
  EXPECT_EQ(run.screen().cursor_column(), 1);
}

TEST(ConsoleNumberEntry, TypedAheadKeysCountAsTyped) {
  const EntryCase cases[] = {
      // Keys typed before the pause: they neither end it nor vanish; the entry reads them first.
      {"+1 +2 wait Enter", "12", 12},
      {"+0 +5 +. +5 wait Enter", "0.5", 0.5f},
      {"+1 +Left +2 wait +Enter", "12", 12},
      {"+1 +2 +Backspace +3 +Enter wait", "13", 13},
      // Sixteen keys at once: the queue holds fifteen.
      {"+1234567890123456 wait Enter", "123456789012345", 123456789012345.0f},
      // Keys typed ahead of the entry join the queue as it begins: of these four, two fit.
      {"1234567890123 +45 +67 Enter", "123456789012345", 123456789012345.0f},
      {"wait 1 +2 +Enter", "12", 12},
      {"wait 1 +Shift 2 Enter", "12", 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Number got = -999;
    HeadlessRun run(c.script);
    run.play([&](Console& con) {
      con.screen_mode();
      con.pause(2);
      got = con.input_number("N");
      halt(con);
    });
    EXPECT_EQ(run.ending(), "stopped at key poll");
    EXPECT_EQ(run.row_text(1), rstrip("N? " + c.echo));
    EXPECT_EQ(got, c.value);
  }
}

TEST(ConsoleNumberEntry, KeysTypedBeyondEnterStayQueued) {
  Number got = 0;
  std::vector<std::string> polled;
  HeadlessRun run("+1 +Enter +2 +Up wait none");
  run.play([&](Console& con) {
    con.screen_mode();
    con.pause(1);
    got = con.input_number("N");
    poll_all(con, polled);
  });
  EXPECT_EQ(got, 1);
  EXPECT_EQ(polled, (std::vector<std::string>{"2", std::string("\0H", 2), ""}));
}

TEST(ConsoleNumberEntry, EnterOnRows29And30Scrolls) {
  for (int row : {29, 30}) {
    SCOPED_TRACE(row);
    HeadlessRun run("5 Enter");
    run.play([&](Console& con) {
      con.screen_mode();
      con.print("TOP");
      con.print("SECOND");
      con.locate(static_cast<Number>(row), 1, Step{1});
      (void)con.input_number("N");
      halt(con);
    });
    EXPECT_EQ(run.row_text(1), "SECOND");
    EXPECT_EQ(run.row_text(28), row == 29 ? "N? 5" : "");
    EXPECT_EQ(run.row_text(29), "");
    EXPECT_EQ(run.row_text(30), row == 30 ? "N? 5" : "");
    EXPECT_EQ(run.screen().cursor_row(), 29);
    EXPECT_EQ(run.screen().cursor_column(), 1);
  }
}

TEST(ConsoleNumberEntry, ARunStoppedInAnEntryShowsTheLineSoFar) {
  HeadlessRun run("1 05");  // the 0 does not open the digits here
  run.play([](Console& con) {
    con.screen_mode();
    (void)con.input_number("N");
  });
  EXPECT_EQ(run.ending(), "stopped at number entry");
  EXPECT_EQ(run.row_text(1), "N? 105");
  EXPECT_EQ(run.screen().cursor_row(), 1);
  EXPECT_EQ(run.screen().cursor_column(), 7);
  EXPECT_TRUE(run.screen().block_cursor());
}

TEST(ConsoleNumberEntry, EnterTakesTheBlockCursorAway) {
  bool shown_before = true;
  HeadlessRun run("3 Enter");
  run.play([&](Console& con) {
    con.screen_mode();
    shown_before = con.screen().block_cursor();
    (void)con.input_number("N");
    halt(con);
  });
  EXPECT_FALSE(shown_before);
  EXPECT_EQ(run.row_text(1), "N? 3");
  EXPECT_FALSE(run.screen().block_cursor());
}

// A key with a two-character code is ignored whole, also when its scan code is a digit's
// character code: Alt+B, Alt+N and Alt+M give 48, 49 and 50.
TEST(ConsoleNumberEntry, ExtendedKeysAreNotTypedEvenWhenTheirScanCodeReadsAsADigit) {
  std::vector<console::ScriptToken> tokens = console::parse_script("x x 7 x Enter");
  tokens[0].set_keys({console::Key::scan(49)});
  tokens[1].set_keys({console::Key::scan(48), console::Key::scan(50)});
  tokens[3].set_keys({console::Key::scan(57)});
  console::HeadlessBackend backend(tokens, 0);
  Console con(backend);
  con.screen_mode();
  const Number got = con.input_number("N");
  EXPECT_EQ(got, 7);
  EXPECT_EQ(con.screen().cell(1, 4).ch, '7');
  EXPECT_EQ(con.screen().cell(1, 5).ch, ' ');
  EXPECT_EQ(con.screen().cursor_row(), 2);
}

}  // namespace
