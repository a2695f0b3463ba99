// The scripted run as darvik-replay shows it: script errors with the token's number, the token and
// what the console was doing; the report's exact format; and a run that stops where the script
// runs out unwinding the program cleanly.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless.h"
#include "tests/console_support.h"

namespace {

using console::Activity;
using console::Console;
using console::HeadlessRun;
using console::Number;
using console::ScriptError;
using console::Step;
using console_test::halt;

// Each script used with this runs out or misfits before an Enter, so the call never hands back a
// number and the result is dropped.
void number_entry(Console& con) {
  (void)con.input_number("N");
}
void timed_pause(Console& con) {
  con.pause(1);
}
void key_wait(Console& con) {
  con.wait_key();
}
// Row 31 lies below the thirty rows of the screen, so this locate raises an error report, which
// then asks the script for its answer: "Yes" goes on, "No" ends the program with "exit 0".
void error_report(Console& con) {
  con.locate(31, Step{9});
}
// Waits for a real key: a "Shift" token is accepted here but does not end the wait, while "x" ends
// it with "exit 0".
void program_end(Console& con) {
  con.program_end();
}

// One script that must fail, the program that plays it, and the three things the error has to
// name. Token numbers start at 1.
struct ErrorCase {
  std::string script;
  void (*program)(Console&);
  int token_number;
  std::string token;
  std::string doing;
};

// Sets a flag when the program's frame is unwound.
struct Unwound {
  // Not owned: the flag has to outlive the guard, so each test declares it outside the call to
  // play.
  bool* flag;
  // Runs on a normal return as well as on an exception, so the flag shows only that the frame was
  // left, not how.
  ~Unwound() { *flag = true; }
};

TEST(ReplayScript, ATokenThatDoesNotFitIsAScriptError) {
  const ErrorCase cases[] = {
      {"Shift", halt, 1, "Shift", "key poll"},
      {"none 8 wait", halt, 3, "wait", "key poll"},
      {"Yes", halt, 1, "Yes", "key poll"},
      {"No", halt, 1, "No", "key poll"},
      {"1 Shift", number_entry, 2, "Shift", "number entry"},
      {"1 none", number_entry, 2, "none", "number entry"},
      {"wait", number_entry, 1, "wait", "number entry"},
      {"Yes", number_entry, 1, "Yes", "number entry"},
      {"none", timed_pause, 1, "none", "pause"},
      {"Yes", timed_pause, 1, "Yes", "pause"},
      {"wait", key_wait, 1, "wait", "key wait"},
      {"none", key_wait, 1, "none", "key wait"},
      {"x", error_report, 1, "x", "error report"},
      {"Shift", error_report, 1, "Shift", "error report"},
      {"wait", error_report, 1, "wait", "error report"},
      {"none", program_end, 1, "none", "program end"},
      {"Shift Yes", program_end, 2, "Yes", "program end"},
      {"wait", program_end, 1, "wait", "program end"},
      // Numbering counts typed-ahead tokens and skips comments; "+Shift" and "+" are tokens.
      {"+1 # a comment\n +2 Shift", halt, 3, "Shift", "key poll"},
      {"+Shift + Shift", halt, 3, "Shift", "key poll"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    bool unwound = false;
    // Built outside the try block, so in these cases the error has to come from play; one thrown
    // by the constructor would escape the handler and fail the test.
    HeadlessRun run(c.script);
    try {
      run.play([&](Console& con) {
        // Stands first in the program's frame, so that it is already in place whichever later call
        // throws.
        Unwound guard{&unwound};
        con.screen_mode();
        c.program(con);
      });
      // Reached only when play returns, which it also does when a script simply runs out.
      ADD_FAILURE() << "no script error";
    } catch (const ScriptError& error) {
      // By the time the error reaches this handler the program's frame must be gone, so its
      // destructors have run before the caller sees the error.
      EXPECT_TRUE(unwound);
      EXPECT_EQ(error.token_number(), c.token_number);
      const std::string message = error.what();
      // Only the presence of the three parts is checked here; the exact wording is compared in
      // EachActivityIsNamedAlikeInTheEndingAndInAScriptError.
      EXPECT_NE(message.find(std::to_string(c.token_number)), std::string::npos) << message;
      EXPECT_NE(message.find(c.token), std::string::npos) << message;
      EXPECT_NE(message.find(c.doing), std::string::npos) << message;
    }
  }
}

TEST(ReplayScript, OnlyKeysMayBeTypedAhead) {
  for (std::string token : {"+none", "+wait", "+Yes", "+No"}) {
    SCOPED_TRACE(token);
    try {
      // The token under test is the third of four: "5" is 1, "none" is 2, "+none" is 3.
      // Construction is inside the try block, so the error may come from there or from play.
      HeadlessRun run("5 none " + token + " none");
      run.play(halt);
      ADD_FAILURE() << "no script error";
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.token_number(), 3);
      EXPECT_NE(std::string(error.what()).find(token), std::string::npos) << error.what();
    }
  }
}

// Each token as kind, "+", keys and text, one line each.
std::string tokens_of(console::TokenSource& reader) {
  std::string out;
  // Reading uses the source up, so every listing needs a fresh reader. The activity is passed
  // because a token source names it in its error messages.
  while (std::optional<console::ScriptToken> token = reader.next(Activity::kKeyPoll)) {
    // The kind is written as its enumerator's number, so the expected texts depend on the order of
    // that enum: 0 for keys, 1 for "Shift", 2 for "none", 3 for "wait".
    out += std::to_string(token->number) + " " + std::to_string(static_cast<int>(token->kind)) +
           (token->typed_ahead ? " +" : " ") + " [";
    for (console::Key key : token->keys()) out += key.text();
    out += "] " + token->text + "\n";
  }
  return out;
}

TEST(ReplayScript, TokensReadTheSameWhateverPiecesTheTextComesIn) {
  const std::string scripts[] = {
      "none 8 # a comment\n+12 Enter#another\n\t+Shift +\r\nwait",
      "   Yes\nNo close F12 Up +Down +F1 ##\n#\n+ ++ +none",
      std::string("a").append(100, 'b').append(" +").append(20, 'c').append("#x"),
      "# nothing but a comment",
      "",
  };
  for (const std::string& script : scripts) {
    SCOPED_TRACE(script);
    console::ScriptReader whole(script);
    const std::string expected = tokens_of(whole);
    // These sizes make the cuts fall at different places: inside tokens and comments, between "+"
    // and its key, and between a carriage return and its line feed.
    for (std::size_t piece : {1, 2, 3, 7}) {
      console::ScriptReader pieces(std::make_unique<console::StringScriptText>(script, piece));
      EXPECT_EQ(tokens_of(pieces), expected) << piece;
    }
    // The list parsed in advance has to give the same tokens, numbers and texts as the reader that
    // works piece by piece.
    console::TokenList listed(console::parse_script(script));
    EXPECT_EQ(tokens_of(listed), expected);
  }
  console::ScriptReader reader(
      std::string("none 8 # x\n+12 Enter#y\n+Shift + wait ").append(20, 'k'));
  // A "+" alone is the plus key itself and not typed ahead, so token 6 has no mark after its kind.
  // Comments take no number: "+12" after "# x" is still token 3.
  EXPECT_EQ(tokens_of(reader),
            "1 2  [] none\n"
            "2 0  [8] 8\n"
            "3 0 + [12] +12\n"
            "4 0  [\r] Enter\n"
            "5 1 + [] +Shift\n"
            "6 0  [+] +\n"
            "7 3  [] wait\n"
            // Keys past the fifteen the queue holds are never kept.
            "8 0  [kkkkkkkkkkkkkkk] " +
                std::string(20, 'k') + "\n");
}

// What the console was doing is named alike where a run stops and in a script error.
TEST(ReplayScript, EachActivityIsNamedAlikeInTheEndingAndInAScriptError) {
  struct Case {
    void (*program)(Console&);
    const char* misfit;  // a token that does not fit there
    const char* name;
  };
  const Case cases[] = {
      {halt, "wait", "key poll"},
      {number_entry, "wait", "number entry"},
      {timed_pause, "Yes", "pause"},
      {key_wait, "wait", "key wait"},
      {error_report, "wait", "error report"},
      {program_end, "wait", "program end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With an empty script the run stops at the first place that asks for a token, which is the
    // activity under test.
    HeadlessRun stopped("");
    stopped.play([&](Console& con) {
      con.screen_mode();
      c.program(con);
    });
    EXPECT_EQ(stopped.ending(), std::string("stopped at ") + c.name);
    HeadlessRun misfit(c.misfit);
    try {
      misfit.play([&](Console& con) {
        con.screen_mode();
        c.program(con);
      });
      ADD_FAILURE() << "no script error";
    } catch (const ScriptError& error) {
      EXPECT_EQ(std::string(error.what()),
                std::string("token 1 \"") + c.misfit + "\" does not fit the " + c.name);
    }
  }
}

std::string blank_rows(int n) {
  return std::string(static_cast<std::size_t>(n), '\n');
}

// The single "Yes" answers the error raised by locating row 0, so the program goes on; the key
// poll then finds the script empty and stops the run.
TEST(ReplayScript, TheReportListsRowsColoursCursorEventsAndEnding) {
  HeadlessRun run("Yes");
  run.play([](Console& con) {
    con.screen_mode();
    con.set_colour(4);
    con.locate(2, 3, Step{10});
    con.print("AB");
    con.set_colour(14);
    con.print_open("\x9d", Number(7));
    con.locate(0, Step{20});
    con.set_colour(0);
    con.locate(30, 79, Step{21});
    con.print_open("\x9d");  // erased: still shown
    con.set_colour(9);
    con.locate(3, 5, Step{22});
    (void)con.key_poll();
  });
  // Row 1 is empty, rows 2 and 3 hold text, rows 4 to 29 are the 26 blank ones, and row 30 has its
  // character in column 79 after 78 spaces. Blanks at the end of a row are not written, those
  // before its text are.
  const std::string rows =
      "\n  AB\n\u00a5 7\n" + blank_rows(26) + std::string(78, ' ') + "\u00a5\n";
  const std::string tail = "cursor 3 5 colour 9\nerror 5 line 20 Yes\nstopped at key poll\n";
  EXPECT_EQ(run.report(false), rows + tail);

  const std::string zeros(80, '0');
  // One hexadecimal digit for each of a row's 80 cells. "AB" in colour 4 from column 3 gives
  // "0044"; colour 14 is "e" and covers four cells, because the number 7 prints with a space on
  // either side.
  std::string colours =
      zeros + "\n" + "0044" + std::string(76, '0') + "\n" + "eeee" + std::string(76, '0') + "\n";
  // Rows 4 to 30 are all zeros, row 30 too, since its character was printed in colour 0.
  for (int row = 4; row <= 30; ++row) colours += zeros + "\n";
  // The colour rows come between the text rows and the tail, and only when asked for.
  EXPECT_EQ(run.report(true), rows + colours + tail);
}

TEST(ReplayScript, TheReportOfAProgramEnd) {
  // "none" feeds the key poll and "x" ends the wait at the program's end.
  HeadlessRun run("none x");
  run.play([](Console& con) {
    con.screen_mode();
    con.print("HELLO");
    (void)con.key_poll();
    con.program_end();
  });
  // HELLO, 28 blank rows and the prompt make up the thirty rows. The prompt is 25 characters long,
  // which leaves the cursor in column 26.
  EXPECT_EQ(run.report(false), "HELLO\n" + blank_rows(28) +
                                   "Press any key to continue\n"
                                   "cursor 30 26 colour 15\n"
                                   "program end\n"
                                   "exit 0\n");
}

TEST(ReplayScript, ARunStoppedByTheScriptUnwindsTheProgram) {
  struct Stop {
    std::string script;
    void (*program)(Console&);
    std::string ending;
  };
  // The first six scripts run out while the program still waits: "12" has no Enter, and "Shift"
  // does not end the program. The last three end the program themselves, and that must unwind it
  // in the same way.
  const Stop stops[] = {
      {"none", halt, "stopped at key poll"},
      {"12", number_entry, "stopped at number entry"},
      {"", timed_pause, "stopped at pause"},
      {"", key_wait, "stopped at key wait"},
      {"", error_report, "stopped at error report"},
      {"Shift", program_end, "stopped at program end"},
      {"No", error_report, "exit 0"},
      {"close", key_wait, "exit 0"},
      {"x", program_end, "exit 0"},
  };
  for (const auto& stop : stops) {
    SCOPED_TRACE(stop.ending);
    bool unwound = false;
    bool went_on = false;
    HeadlessRun run(stop.script);
    // No try block here: unlike a script error, a stop or an exit is not passed on to the caller,
    // and play returns normally.
    run.play([&](Console& con) {
      Unwound guard{&unwound};
      // Owned memory on the way down: the sanitizer build reports it if the stop leaks it.
      auto owned = std::make_unique<std::vector<int>>(1000, 7);
      // Puts a std::function and a frame with a heap-allocated string between play and the
      // stopping call, so the unwinding has several layers to cross.
      std::function<void(Console&)> nested = [&](Console& inner) {
        std::string held(500, 'h');
        stop.program(inner);
      };
      con.screen_mode();
      nested(con);
      // Must stay unreached, since neither ending lets the program continue after the call that
      // stopped it.
      went_on = true;
    });
    EXPECT_TRUE(unwound);
    EXPECT_FALSE(went_on);
    EXPECT_EQ(run.ending(), stop.ending);
  }
}

TEST(ReplayScript, RunsAreIndependent) {
  // A second run starts from its own unseeded random state, empty queue and fresh screen.
  std::vector<Number> first;
  std::vector<Number> second;
  // Goes through pointers so that each pass fills its own vector; the two are compared after the
  // loop.
  for (auto* drawn : {&first, &second}) {
    HeadlessRun run("+1 +2");
    run.play([&](Console& con) {
      con.screen_mode();
      con.print("X");
      (void)con.key_poll();
      drawn->push_back(con.random());
    });
    EXPECT_EQ(run.row_text(1), "X");
    EXPECT_EQ(run.row_text(2), "");
  }
  EXPECT_EQ(first, second);
}

// Each token as its text, "=" and its keys' codes; tokens apart by " | ".
std::string key_codes_of(console::TokenSource& reader) {
  std::string out;
  while (std::optional<console::ScriptToken> token = reader.next(Activity::kKeyPoll)) {
    if (!out.empty()) out += " | ";
    out += token->text + "=";
    // The space goes before each code, so a token without keys ends at its equals sign, as in
    // "none=".
    for (console::Key key : token->keys()) {
      out += ' ';
      out += std::to_string(key.code);
    }
  }
  return out;
}

// Whole, and in pieces that cut the characters apart.
constexpr std::size_t kPieces[] = {std::string::npos, 1, 2, 3};

TEST(ReplayScript, TheScriptIsUtf8AndEachCharacterIsItsCodePage437Key) {
  struct Case {
    std::string script;
    std::string keys;  // as key_codes_of lists them
  };
  // The yen sign is two bytes in the script but a single key, 157, the same code that the report
  // test prints as "\x9d".
  const Case cases[] = {
      {"\u00a5", "\u00a5= 157"},
      {"\u00e9 \u00c7", "\u00e9= 130 | \u00c7= 128"},
      {"+a\u00a5b", "+a\u00a5b= 97 157 98"},
      // The control codes' glyphs and the last code, a no-break space that is no blank.
      {"\u263a \u2302 \u00a0", "\u263a= 1 | \u2302= 127 | \u00a0= 255"},
      {"\x01\x7f", "\x01\x7f= 1 127"},
      // A carriage return ends a comment as a line feed does.
      {"8 # a comment\r6\r\n# \u20ac in a comment\r4", "8= 56 | 6= 54 | 4= 52"},
      {"none#x\r5", "none= | 5= 53"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    for (std::size_t piece : kPieces) {
      console::ScriptReader reader(std::make_unique<console::StringScriptText>(c.script, piece));
      EXPECT_EQ(key_codes_of(reader), c.keys) << piece;
    }
  }
  // A token too long to show whole is cut between characters.
  console::ScriptReader reader(std::string(63, 'a') + "\u00a5\u00a5\u00a5");
  // The limit counts characters, not bytes: 63 letters and one yen sign are 64 characters in 65
  // bytes, and the dots replace the other two signs.
  EXPECT_EQ(reader.next(Activity::kKeyPoll)->text, std::string(63, 'a') + "\u00a5...");
}

TEST(ReplayScript, ACharacterThatIsNoKeyIsAScriptError) {
  struct Case {
    std::string script;
    long long token;
    std::string message;  // a part of it
  };
  // The message quotes the bytes that could still begin a character. "\xe2\x82" is a valid start,
  // so both are named; after "\xed" the byte "\xa0" cannot follow, so "\xed" stands alone.
  const Case cases[] = {
      {"8 a\u20acb 6", 2,
       "token 2 \"a\u20acb\" at the key poll: U+20AC \"\u20ac\" is not in code page 437"},
      {"\U0001F600", 1, "U+1F600 \"\U0001F600\" is not in code page 437"},
      {"\u0085", 1, "U+0085"},
      // Not UTF-8: a stray continuation, a cut character, an overlong form, a surrogate, a code
      // past U+10FFFF, a byte that never begins one.
      {"none \x80", 2, "\\x80 is not UTF-8"},
      {"x\xc3", 1, "\\xc3 is not UTF-8"},
      {"8 \xc3(", 2, "\\xc3 is not UTF-8"},
      {"\xe2\x82 8", 1, "\\xe2\\x82 is not UTF-8"},
      {"\xc0\xaf", 1, "\\xc0 is not UTF-8"},
      {"\xed\xa0\x80", 1, "\\xed is not UTF-8"},
      {"\xf4\x90\x80\x80", 1, "\\xf4 is not UTF-8"},
      {"8 6 +\xff", 3, "token 3 \"+\\xff\" at the key poll: \\xff is not UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // The error has to be the same when a piece ends in the middle of the bad bytes, so the bytes
    // of an unfinished character must carry over to the next piece.
    for (std::size_t piece : kPieces) {
      console::ScriptReader reader(std::make_unique<console::StringScriptText>(c.script, piece));
      try {
        // Called only to read the tokens through to the bad one; the listing itself is dropped.
        key_codes_of(reader);
        ADD_FAILURE() << "no script error, pieces of " << piece;
      } catch (const ScriptError& error) {
        EXPECT_EQ(error.token_number(), c.token);
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
      }
    }
  }
}

}  // namespace
