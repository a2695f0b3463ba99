// Setting the cursor: positions rounded halves to even, refused positions reported as error 5
// with the step's number; Yes goes on at the cursor as it stood, No ends the program.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless.h"
#include "tests/console_support.h"

namespace {

using console::Console;
using console::FixedCell;
using console::FixedRow;
using console::HeadlessRun;
using console::Number;
using console::Step;
using console_test::halt;

// A row and a column without a step must not pass for a row and a step.
template <class C>
concept LocatesByRowAndBareNumber = requires(C& con) {
  con.locate(1, 50);
};
template <class C>
concept LocatesByRowAndStep = requires(C& con) {
  con.locate(1, Step{50});
};
static_assert(!LocatesByRowAndBareNumber<Console>);
static_assert(LocatesByRowAndStep<Console>);

// A fixed cell is made when the program is compiled, so one that is no constant does not
// compile: a cell off the screen, or between two rows or columns. The positions are given in
// tenths: 25 is row 2.5.
template <int>
struct Constant {};
template <int row_tenths, int column_tenths>
concept FixedCellCompiles = requires(Console& con) {
  typename Constant<FixedCell{row_tenths / 10.0f, column_tenths / 10.0f}.row.number()>;
  con.locate(FixedCell{row_tenths / 10.0f, column_tenths / 10.0f});
};
static_assert(FixedCellCompiles<10, 10> && FixedCellCompiles<300, 800>);
static_assert(FixedCellCompiles<10, 500> && FixedCellCompiles<250, 10>);
static_assert(!FixedCellCompiles<0, 10> && !FixedCellCompiles<310, 10>);
static_assert(!FixedCellCompiles<10, 0> && !FixedCellCompiles<10, 810>);
static_assert(!FixedCellCompiles<-10, 10> && !FixedCellCompiles<10, -10>);
static_assert(!FixedCellCompiles<25, 10> && !FixedCellCompiles<10, 795>);
template <int row>
concept FixedRowCompiles = requires(Console& con) {
  typename Constant<FixedRow(static_cast<Number>(row)).number()>;
  con.locate(FixedRow(static_cast<Number>(row)));
};
static_assert(FixedRowCompiles<1> && FixedRowCompiles<30>);
static_assert(!FixedRowCompiles<0> && !FixedRowCompiles<31>);

struct LocateCase {
  Number row;
  std::optional<Number> column;  // none: locate by row alone
  bool refused;
  int expect_row;  // where the X lands
  int expect_column;
};

TEST(ConsoleCursor, PositionsAreRoundedAndRefusedOutsideTheScreen) {
  // Before each case the cursor stands at row 3, column 7.
  const LocateCase cases[] = {
      {1, 1, false, 1, 1},
      {30, 80, false, 30, 80},
      {0, 1, true, 3, 7},
      {31, 1, true, 3, 7},
      {1, 0, true, 3, 7},
      {1, 81, true, 3, 7},
      {-1, 5, true, 3, 7},
      {30.5f, 1, false, 30, 1},  // half to even: 30
      {29.5f, 79.5f, false, 30, 80},
      {0.5f, 1, true, 3, 7},  // half to even: 0
      {1.5f, 2.5f, false, 2, 2},
      {30.6f, 1, true, 3, 7},  // 31
      {5, 80.5f, false, 5, 80},
      {5, 81, true, 3, 7},  // a valid row with a refused column changes nothing
      {5, 0.5f, true, 3, 7},
      {5, 0.4f, true, 3, 7},
      {1e20f, 1, true, 3, 7},
      {5, -1e20f, true, 3, 7},
      {0, 0, true, 3, 7},  // refused in both: one report
      {31, 81, true, 3, 7},
      {-2, 100, true, 3, 7},
      {12, std::nullopt, false, 12, 7},  // the row alone keeps the column
      {2.5f, std::nullopt, false, 2, 7},
      {30.5f, std::nullopt, false, 30, 7},
      {0, std::nullopt, true, 3, 7},
      {31, std::nullopt, true, 3, 7},
      {0.5f, std::nullopt, true, 3, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " column " +
                 (c.column ? std::to_string(*c.column) : std::string("kept")));
    HeadlessRun run(c.refused ? "Yes" : "");
    run.play([&](Console& con) {
      con.screen_mode();
      con.locate(3, 7, Step{1});
      if (c.column)
        con.locate(c.row, *c.column, Step{42});
      else
        con.locate(c.row, Step{42});
      con.print_open("X");
      halt(con);
    });
    EXPECT_EQ(run.ending(), "stopped at key poll");
    EXPECT_EQ(run.events(), c.refused ? std::vector<std::string>{"error 5 line 42 Yes"}
                                      : std::vector<std::string>{});
    for (int row = 1; row <= 30; ++row) {
      const std::string expected =
          row == c.expect_row
              ? std::string(static_cast<std::size_t>(c.expect_column - 1), ' ') + "X"
              : "";
      EXPECT_EQ(run.row_text(row), expected) << "row " << row;
    }
  }
}

TEST(ConsoleCursor, AFixedRowKeepsTheColumnAndAFixedCellSetsBoth) {
  HeadlessRun run("");
  run.play([](Console& con) {
    con.screen_mode();
    con.print_open("AB");  // cursor 1,3
    con.locate(FixedRow(12));
    con.print_open("C");
    con.locate({29, 79});
    con.print_open("D");
    con.locate({2, 1});
    con.print_open("E");
    halt(con);
  });
  EXPECT_EQ(run.events(), std::vector<std::string>{});
  EXPECT_EQ(run.row_text(1), "AB");
  EXPECT_EQ(run.row_text(2), "E");
  EXPECT_EQ(run.row_text(12), "  C");
  EXPECT_EQ(run.row_text(29), std::string(78, ' ') + "D");
}

TEST(ConsoleCursor, YesGoesOnWithTheScreenCursorAndColourAsTheyStood) {
  HeadlessRun run("Yes Yes");
  run.play([](Console& con) {
    con.screen_mode();
    con.set_colour(4);
    con.print_open("AB");  // cursor 1,3
    con.locate(10, 81, Step{214});
    con.print_open("C");
    con.set_colour(2);
    con.locate(0, Step{223});
    con.print("D");
    halt(con);
  });
  EXPECT_EQ(run.events(),
            (std::vector<std::string>{"error 5 line 214 Yes", "error 5 line 223 Yes"}));
  EXPECT_EQ(run.row_text(1), "ABCD");
  EXPECT_EQ(run.row_colours(1), "4442" + std::string(76, '0'));
  EXPECT_EQ(run.row_text(10), "");
  EXPECT_EQ(run.screen().cursor_row(), 2);
  EXPECT_EQ(run.ending(), "stopped at key poll");
}

TEST(ConsoleCursor, NoEndsTheProgramWithStatus0BeforeTheStepGoesOn) {
  bool went_on = false;
  HeadlessRun run("No");
  run.play([&](Console& con) {
    con.screen_mode();
    con.locate(3, 7, Step{1});
    con.locate(0, 5, Step{318});
    went_on = true;
    con.print("X");
    halt(con);
  });
  EXPECT_FALSE(went_on);
  EXPECT_EQ(run.events(), std::vector<std::string>{"error 5 line 318 No"});
  EXPECT_EQ(run.ending(), "exit 0");
  EXPECT_TRUE(run.ended());
  EXPECT_EQ(run.row_text(3), "");
}

TEST(ConsoleCursor, AScriptThatRunsOutAtTheReportStopsThere) {
  HeadlessRun run("");
  run.play([](Console& con) {
    con.screen_mode();
    con.print("SHOWN");
    con.locate(1, 81, Step{50});
    con.print("NEVER");
  });
  EXPECT_EQ(run.ending(), "stopped at error report");
  EXPECT_FALSE(run.ended());
  EXPECT_EQ(run.row_text(1), "SHOWN");
  EXPECT_EQ(run.row_text(2), "");
}

}  // namespace
