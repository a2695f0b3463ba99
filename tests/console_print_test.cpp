// Printing on the character screen, read back as whole screens of text: print zones, fitting,
// wrap at column 80, the single line end after a full row, scrolling on rows 29 and 30, colours.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "console/console.h"
#include "console/headless.h"
#include "tests/console_support.h"

namespace {

using console::Console;
using console::HeadlessRun;
using console::Number;
using console::Step;
using console::zone;
using console_test::halt;

// `n` must not be negative: the cast to an unsigned size would turn -1 into a huge count, and the
// string constructor would throw.
std::string xs(int n, char c = 'x') {
  return std::string(static_cast<std::size_t>(n), c);
}

// `text` followed by blanks up to (not including) `column`.
std::string upto(const std::string& text, int column) {
  std::string out = text;
  // Columns count from 1, so the result is column - 1 characters long and whatever is appended
  // next stands in `column` itself: upto("A", 15) is "A" and 13 blanks, and a "B" added to it
  // lands in column 15. A text already longer than that is cut, not kept.
  out.resize(static_cast<std::size_t>(column - 1), ' ');
  return out;
}

// The 30 rows as one text, so a failure shows the whole screen.
std::string screen_of(const HeadlessRun& run) {
  std::string out;
  // Trailing blanks do not show in row_text, so an expected row is written without them. Both
  // overloads must build exactly the same line format, because check() compares their results as
  // plain strings.
  for (int row = 1; row <= 30; ++row) out += std::to_string(row) + "|" + run.row_text(row) + "\n";
  return out;
}
std::string screen_of(const std::map<int, std::string>& rows) {
  std::string out;
  for (int row = 1; row <= 30; ++row) {
    // A row missing from the map becomes an empty line, so a stray character on an unlisted row
    // still fails the comparison. Only keys 1 to 30 are looked up; another key would have no
    // effect on the text.
    auto it = rows.find(row);
    out += std::to_string(row) + "|" + (it == rows.end() ? "" : it->second) + "\n";
  }
  return out;
}

// One program and the whole screen it must leave. The cases are brace-initialised by position, so
// the order of these fields is part of every table below.
struct PrintCase {
  const char* what;
  // Runs just after screen_mode(), with the cursor at row 1, column 1, and must return, since
  // check() calls halt() behind it.
  std::function<void(Console&)> program;
  std::map<int, std::string> rows;  // every row not listed is blank
  // Where the next character would go once the program is done. A print that ends its line leaves
  // column 1 of the following row, so a one-row print from the top gives 2, 1.
  int cursor_row;
  int cursor_column;
};

// Plays one case with an empty key script and compares the ending, all 30 rows and the cursor.
// SCOPED_TRACE puts the name of the case on each failure, as all cases of a table share these same
// lines.
void check(const PrintCase& c) {
  SCOPED_TRACE(c.what);
  HeadlessRun run("");
  run.play([&](Console& con) {
    con.screen_mode();
    c.program(con);
    halt(con);
  });
  // Shows that the program got as far as halt(); a run that ended elsewhere could still have left
  // a matching screen.
  EXPECT_EQ(run.ending(), "stopped at key poll");
  EXPECT_EQ(screen_of(run), screen_of(c.rows));
  EXPECT_EQ(run.screen().cursor_row(), c.cursor_row);
  EXPECT_EQ(run.screen().cursor_column(), c.cursor_column);
}

// The cases fix zone starts at columns 1, 15, 29, 43 and 57. A comma goes to the first start
// beyond the cursor, so it writes at least one blank: after 13 characters the cursor is in column
// 14 and one blank reaches 15, but after 14 it is already in 15 and the blanks run on to 29.
TEST(ConsolePrint, CommaMovesToTheNextPrintZone) {
  const PrintCase cases[] = {
      {"one comma",
       [](Console& con) { con.print("A", zone, "B"); },
       {{1, "A             B"}},
       2,
       1},
      {"every zone",
       [](Console& con) { con.print("A", zone, "B", zone, "C", zone, "D", zone, "E"); },
       {{1, upto(upto(upto(upto("A", 15) + "B", 29) + "C", 43) + "D", 57) + "E"}},
       2,
       1},
      {"from column 14 one blank reaches 15",
       [](Console& con) { con.print(xs(13), zone, "B"); },
       {{1, xs(13) + " B"}},
       2,
       1},
      {"at a zone's first column at least one blank",
       [](Console& con) { con.print(xs(14), zone, "B"); },
       {{1, upto(xs(14), 29) + "B"}},
       2,
       1},
      {"a comma first",
       [](Console& con) { con.print(zone, "B"); },
       {{1, upto("", 15) + "B"}},
       2,
       1},
      {"two commas",
       [](Console& con) { con.print(zone, zone, "B"); },
       {{1, upto("", 29) + "B"}},
       2,
       1},
      {"to column 57",
       [](Console& con) { con.print(xs(55), zone, "B"); },
       {{1, xs(55) + " B"}},
       2,
       1},
      // From column 57 on the blanks run up to column 79: an item of one character still stands
      // in column 80, a longer one starts a new row.
      {"from column 57",
       [](Console& con) { con.print(xs(56), zone, "B"); },
       {{1, upto(xs(56), 80) + "B"}},
       2,
       1},
      {"from column 71",
       [](Console& con) { con.print(xs(70), zone, "B"); },
       {{1, upto(xs(70), 80) + "B"}},
       2,
       1},
      {"from column 79 one blank",
       [](Console& con) { con.print(xs(78), zone, "B"); },
       {{1, xs(78) + " B"}},
       2,
       1},
      {"two characters after the move do not fit",
       [](Console& con) { con.print(xs(56), zone, "BC"); },
       {{1, xs(56)}, {2, "BC"}},
       3,
       1},
      {"from column 80 one blank",
       [](Console& con) { con.print(xs(79), zone, "B"); },
       {{1, xs(79)}, {2, "B"}},
       3,
       1},
      {"a move from column 80 paints the blank over what was there",
       [](Console& con) {
         // Fills column 80 with a "y" first. On an empty row the result would look the same
         // whether or not the comma painted its blank there; here a skipped blank would leave the
         // "y" behind the 79 "x".
         con.print(xs(80, 'y'));
         con.locate(1, 1, Step{1});
         con.print(xs(79), zone, "B");
       },
       {{1, xs(79)}, {2, "B"}},
       3,
       1},
      {"numbers",
       [](Console& con) { con.print(Number(1), zone, Number(2), zone, Number(-3)); },
       {{1, upto(upto(" 1", 15) + " 2", 29) + "-3"}},
       2,
       1},
      {"a trailing comma still ends the line",
       [](Console& con) {
         // The comma leaves the cursor in column 15 of row 1, and the print then ends the line as
         // usual, so "B" starts row 2 and not the second zone.
         con.print("A", zone);
         con.print("B");
       },
       {{1, "A"}, {2, "B"}},
       3,
       1},
      {"a trailing comma that fills the row ends it once",
       [](Console& con) {
         // From column 61 the blanks run to column 79 and the cursor stands in column 80. The
         // print's line end is then the only one: "B" is on row 2, not on row 3.
         con.print(xs(60), zone);
         con.print("B");
       },
       {{1, xs(60)}, {2, "B"}},
       3,
       1},
      {"an open line keeps its zone",
       [](Console& con) {
         con.print_open("A", zone);
         con.print("B");
       },
       {{1, "A             B"}},
       2,
       1},
      {"the blanks of a comma paint over what was there",
       [](Console& con) {
         // Twenty "y" lie under the second print: "A" replaces the first, the comma's blanks
         // replace columns 2 to 14, "B" replaces column 15, and the five in columns 16 to 20
         // remain.
         con.print(xs(20, 'y'));
         con.locate(1, 1, Step{1});
         con.print("A", zone, "B");
       },
       {{1, "A             Byyyyy"}},
       2,
       1},
  };
  for (const auto& c : cases) check(c);
}

// An item of n characters at column c fits when c + n - 1 is at most 80: behind "ABC" the cursor
// is in column 4, so 77 characters end at 80 and 78 would end at 81. Each item is measured on its
// own, and a number is measured with its trailing blank. At column 1 nothing is gained by a new
// row, so a longer item simply wraps.
TEST(ConsolePrint, AnItemThatWouldRunPastColumn80EndsTheLineFirst) {
  const PrintCase cases[] = {
      {"at column 1 a long item wraps",
       [](Console& con) { con.print(xs(100)); },
       {{1, xs(80)}, {2, xs(20)}},
       3,
       1},
      {"an item that ends at column 80 fits",
       [](Console& con) { con.print("ABC", xs(77, 'y')); },
       {{1, "ABC" + xs(77, 'y')}},
       2,
       1},
      {"one column more goes to the next row",
       [](Console& con) { con.print("ABC", xs(78, 'y')); },
       {{1, "ABC"}, {2, xs(78, 'y')}},
       3,
       1},
      {"a printed number with its blank fits to column 80",
       [](Console& con) { con.print(xs(76), Number(25)); },
       {{1, xs(76) + " 25"}},
       2,
       1},
      {"a printed number's blank counts",
       [](Console& con) { con.print(xs(77), Number(25)); },
       {{1, xs(77)}, {2, " 25"}},
       3,
       1},
      {"after a full row the next item starts the next row",
       [](Console& con) { con.print(xs(78), "AB", "C"); },
       {{1, xs(78) + "AB"}, {2, "C"}},
       3,
       1},
      {"fitting holds across prints of an open line",
       [](Console& con) {
         // The cursor is left in column 76, so six characters would end at column 81 and move
         // down. The next case starts one column earlier and ends exactly at 80.
         con.print_open(xs(75));
         con.print("123456");
       },
       {{1, xs(75)}, {2, "123456"}},
       3,
       1},
      {"an open line's item that fits",
       [](Console& con) {
         con.print_open(xs(74));
         con.print("123456");
       },
       {{1, xs(74) + "123456"}},
       2,
       1},
      {"after a zone",
       [](Console& con) { con.print("A", zone, xs(70)); },
       {{1, "A"}, {2, xs(70)}},
       3,
       1},
      {"a long item away from column 1 starts a row, then wraps",
       [](Console& con) {
         // Row 5 stays empty: the item does not fit from column 10, so the line ends first, and
         // the 100 characters then take 80 columns of row 6 and 20 of row 7.
         con.locate(5, 10, Step{1});
         con.print(xs(100));
       },
       {{6, xs(80)}, {7, xs(20)}},
       8,
       1},
      {"an item of 80 at column 1", [](Console& con) { con.print(xs(80)); }, {{1, xs(80)}}, 2, 1},
  };
  for (const auto& c : cases) check(c);
}

// Writing column 80 does not move to the next row by itself. The move waits for the next
// character, which wraps, or for a line end, which uses it up; this is why a full row is not
// followed by an empty one.
TEST(ConsolePrint, WrapAndLineEnd) {
  const PrintCase cases[] = {
      {"a full row ends its line once",
       [](Console& con) {
         con.print(xs(80, 'A'));
         con.print("B");
       },
       {{1, xs(80, 'A')}, {2, "B"}},
       3,
       1},
      {"a character after column 80 wraps first",
       [](Console& con) {
         con.print_open(xs(80, 'A'));
         con.print_open("B");
       },
       {{1, xs(80, 'A')}, {2, "B"}},
       2,
       2},
      {"one item wraps",
       [](Console& con) { con.print_open(xs(81, 'A')); },
       {{1, xs(80, 'A')}, {2, "A"}},
       2,
       2},
      {"an empty print ends the line", [](Console& con) { con.print(); }, {}, 2, 1},
      {"an open full row, then an empty print",
       [](Console& con) {
         // The empty print only finishes the full row, so "B" follows on row 2. Had the row
         // already wrapped by itself, the empty print would leave row 2 blank and "B" would be on
         // row 3.
         con.print_open(xs(80, 'A'));
         con.print();
         con.print("B");
       },
       {{1, xs(80, 'A')}, {2, "B"}},
       3,
       1},
      {"open prints join",
       [](Console& con) {
         con.print_open("AB");
         con.print_open("CD");
         con.print("E");
       },
       {{1, "ABCDE"}},
       2,
       1},
      {"numbers and texts",
       [](Console& con) { con.print("HP", Number(25), "/", Number(30)); },
       {{1, "HP 25 / 30"}},
       2,
       1},
  };
  for (const auto& c : cases) check(c);
}

// An empty item cannot run past column 80, so it does not end the line; the print's own line end
// after the full row is the only one.
TEST(ConsolePrint, AnEmptyItemAfterAFullRowAddsNoLineEnd) {
  check({"print of a full row and an empty text",
         [](Console& con) {
           // If the empty text counted as not fitting behind column 80, it would end the line, the
           // print would end another, and "B" would land on row 3.
           con.print(xs(80, 'A'), "");
           con.print("B");
         },
         {{1, xs(80, 'A')}, {2, "B"}},
         3,
         1});
  check({"an open full row, then an empty text",
         [](Console& con) {
           con.print_open(xs(80, 'A'));
           con.print_open("");
           con.print("B");
         },
         {{1, xs(80, 'A')}, {2, "B"}},
         3,
         1});
}

// "R" and the row's number. Appended rather than "R" + ..., which g++ 12 misreads as an
// overlapping copy (-Wrestrict) when optimising.
std::string label(int row) {
  std::string text = "R";
  text += std::to_string(row);
  return text;
}

// Every row labelled R1 ... R30, so a scroll shows where each row went.
void label_rows(Console& con) {
  for (int row = 1; row <= 30; ++row) {
    con.locate(static_cast<Number>(row), 1, Step{1});
    // print_open, because a line end on row 29 or 30 would scroll the labels already written. The
    // cursor is left behind the label on row 30, so each case calls locate() before it prints.
    con.print_open(label(row));
  }
}

// The labelled screen after `scrolls` scrolls: rows 1-29 moved up, row 30 kept.
std::map<int, std::string> scrolled(int scrolls) {
  std::map<int, std::string> rows;
  // With one scroll, rows 1 to 28 hold R2 to R29 and row 29 has no entry, which means blank. With
  // 0, rows 1 to 29 keep their own labels.
  for (int row = 1; row + scrolls <= 29; ++row) rows[row] = label(row + scrolls);
  rows[30] = "R30";
  return rows;
}

// Takes `rows` by value and returns the changed copy. An empty text removes the row, in keeping
// with the rule that unlisted rows are blank; removing a row that is not there does nothing, so
// {29, ""} after scrolled(1) merely spells out the blank row.
std::map<int, std::string> with(std::map<int, std::string> rows,
                                const std::map<int, std::string>& changes) {
  for (const auto& [row, text] : changes) {
    if (text.empty())
      rows.erase(row);
    else
      rows[row] = text;
  }
  return rows;
}

// A line end or wrap on row 29 or row 30 moves rows 1 to 29 up by one and goes on in row 29.
// Printing one letter over a label replaces only its "R", so "X29" tells both what was printed and
// which row it was printed on.
TEST(ConsolePrint, ScrollingOnRows29And30) {
  const PrintCase cases[] = {
      {"no scroll from row 28",
       [](Console& con) {
         label_rows(con);
         con.locate(28, 1, Step{1});
         con.print("Z");
       },
       with(scrolled(0), {{28, "Z28"}}), 29, 1},
      {"a line end on row 29",
       [](Console& con) {
         label_rows(con);
         con.locate(29, 1, Step{1});
         con.print("X");
       },
       with(scrolled(1), {{28, "X29"}, {29, ""}}), 29, 1},
      {"a line end on row 30 leaves row 30",
       [](Console& con) {
         label_rows(con);
         con.locate(30, 1, Step{1});
         con.print("Y");
       },
       with(scrolled(1), {{29, ""}, {30, "Y30"}}), 29, 1},
      {"a wrap on row 29",
       [](Console& con) {
         label_rows(con);
         con.locate(29, 1, Step{1});
         // 80 of the 85 characters fill row 29, the wrap scrolls them to row 28, and the other
         // five start the new row 29, leaving the cursor in column 6.
         con.print_open(xs(85, 'w'));
       },
       with(scrolled(1), {{28, xs(80, 'w')}, {29, "wwwww"}}), 29, 6},
      {"a wrap on row 30 goes on on row 29",
       [](Console& con) {
         label_rows(con);
         con.locate(30, 1, Step{1});
         con.print_open(xs(85, 'w'));
       },
       with(scrolled(1), {{29, "wwwww"}, {30, xs(80, 'w')}}), 29, 6},
      {"a full row 29 scrolls once",
       [](Console& con) {
         label_rows(con);
         con.locate(29, 1, Step{1});
         // The waiting wrap and the print's line end together make one scroll. Two would put the
         // "w" row on 27 and match scrolled(2).
         con.print(xs(80, 'w'));
       },
       with(scrolled(1), {{28, xs(80, 'w')}, {29, ""}}), 29, 1},
      {"a full row 30 scrolls once",
       [](Console& con) {
         label_rows(con);
         con.locate(30, 1, Step{1});
         con.print(xs(80, 'w'));
       },
       with(scrolled(1), {{29, ""}, {30, xs(80, 'w')}}), 29, 1},
      {"each print at the bottom scrolls",
       [](Console& con) {
         label_rows(con);
         con.locate(29, 1, Step{1});
         con.print("P");
         // "P" went up to row 28 with its label's "29"; "Q" is printed on the blank row 29, so it
         // stands alone, and its line end lifts both by one more row.
         con.print("Q");
       },
       with(scrolled(2), {{27, "P29"}, {28, "Q"}, {29, ""}}), 29, 1},
      {"fitting's line end on row 29 scrolls too",
       [](Console& con) {
         label_rows(con);
         // Nine characters from column 75 would end at 83. Fitting ends the line first, which
         // moves R29 to row 28; the print's own line end then scrolls again, giving R29 on row 27
         // and the item on row 28.
         con.locate(29, 75, Step{1});
         con.print("123456789");
       },
       with(scrolled(2), {{27, "R29"}, {28, "123456789"}, {29, ""}}), 29, 1},
  };
  for (const auto& c : cases) check(c);
}

TEST(ConsolePrint, ColoursGoWithTheCellsAndBlanksLeftByClearsAreColour0) {
  HeadlessRun run("");
  run.play([](Console& con) {
    con.screen_mode();
    con.locate(30, 1, Step{1});
    // Must come before the other prints: it needs the starting colour, and the locate() behind it
    // returns the cursor to the top.
    con.print_open("W");  // colour 15 from the start; row 30 is never scrolled
    con.locate(1, 1, Step{1});
    con.print("LOST");  // scrolled off
    con.set_colour(4);
    con.print("A", zone, "B");
    con.set_colour(2);
    con.print(Number(7));
    con.locate(29, 1, Step{1});
    con.set_colour(6);
    con.print("S");  // scrolls: rows 2 and 3 move up to 1 and 2
    halt(con);
  });
  const std::string zeros(80, '0');
  // row_colours gives one hexadecimal digit per cell. The 15 cells are "A", the comma's 13 blanks
  // and "B": painted blanks take the current colour, while cells never written stay 0.
  EXPECT_EQ(run.row_colours(1), std::string(15, '4') + std::string(65, '0'));
  // Three cells for one digit: the blank in place of a sign, the 7, and the blank behind a printed
  // number.
  EXPECT_EQ(run.row_colours(2), "222" + std::string(77, '0'));
  EXPECT_EQ(run.row_colours(28), "6" + std::string(79, '0'));
  // The row opened by the scroll has colour 0 although 6 was the current colour, so a scroll does
  // not paint its blanks.
  EXPECT_EQ(run.row_colours(29), zeros);
  EXPECT_EQ(run.row_colours(30), "f" + std::string(79, '0'));
  EXPECT_EQ(run.row_text(1), "A             B");
  EXPECT_EQ(run.row_text(2), " 7");
  EXPECT_EQ(run.row_text(28), "S");
  EXPECT_EQ(run.row_text(29), "");
}

TEST(ConsolePrint, ClearScreenBlanksEveryCellAndHomesTheCursorKeepingTheColour) {
  HeadlessRun run("");
  run.play([](Console& con) {
    con.screen_mode();
    con.set_colour(4);
    for (int row = 1; row <= 30; ++row) {
      con.locate(static_cast<Number>(row), 1, Step{1});
      // No line end follows, and locate() drops the waiting wrap, so rows 29 and 30 are filled
      // without a scroll.
      con.print_open(xs(80, '#'));
    }
    con.clear_screen();
    halt(con);
  });
  EXPECT_EQ(screen_of(run), screen_of({}));
  // Colour 0 and not the current 4; the text comparison above cannot tell the two apart, since a
  // blank looks the same in either.
  for (int row = 1; row <= 30; ++row) EXPECT_EQ(run.row_colours(row), std::string(80, '0')) << row;
  EXPECT_EQ(run.screen().cursor_row(), 1);
  EXPECT_EQ(run.screen().cursor_column(), 1);
  EXPECT_EQ(run.screen().foreground(), 4);
}

TEST(ConsolePrint, TheHeroGlyphIsCharacter157) {
  HeadlessRun run("");
  run.play([](Console& con) {
    con.screen_mode();
    con.set_colour(15);
    // Two items on purpose: "A" is a hexadecimal digit, so in one literal "\x9dA" would be read as
    // a single escape.
    con.print("\x9d", "A");
    con.set_colour(0);  // erased: still the glyph, in colour 0
    con.print("\x9d");
    halt(con);
  });
  // row_text translates the screen's character code to Unicode, where this glyph is U+00A5.
  EXPECT_EQ(run.row_text(1), "\u00a5A");
  EXPECT_EQ(run.row_text(2), "\u00a5");
  // Where char is signed, the byte 0x9d has the value -99; the cell must hold it as 157.
  EXPECT_EQ(run.screen().cell(1, 1).ch, 157);
  // An untouched row has the same colours, so it is the row text above that shows the glyph is
  // still there.
  EXPECT_EQ(run.row_colours(2), std::string(80, '0'));
}

}  // namespace
