// Walking off the screen: the error report with each place's erase and draw steps, where Yes
// goes on printing, No ending the program, and the scrolling of rows 29 and 30.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "console/headless.h"
#include "game/forest.h"
#include "game/game.h"
#include "game/map_pass.h"
#include "tests/world_support.h"

namespace {

using namespace world_test;

using Events = std::vector<std::string>;

struct Place {
  const char* name;
  game::Game (*make)(Number, Number);
  game::Entry entry;
  int erase_step, draw_step;
  const std::array<std::string_view, 20>& rows;
  Number seed;  // one move starts no fight
};
const Place kPlaces[] = {
    {"forest", forest_game, game::Entry::kForestPass, 214, 223, kForestRows, quiet_seed({60})},
    {"village", village_game, game::Entry::kVillageLoop, 318, 325, kVillageRows, 1},
    {"cave", cave_game, game::Entry::kCaveLoop, 155, 164, kCaveRows, quiet_seed({50})},
    {"eastern area", eastern_game, game::Entry::kEasternPass, 50, 59, kEasternRows,
     quiet_seed({60})},
};

std::string error(int step, const char* answer) {
  return "error 5 line " + std::to_string(step) + " " + answer;
}

TEST(WorldEdges, OffTheScreenEveryPassReportsTheDrawThenBothSteps) {
  struct Case {
    int row, column;
    const char* key;
  };
  // Up from row 1, left from column 1, down from row 30 (the village's gate is still shut),
  // right from column 80.
  const Case cases[] = {{1, 20, "8"}, {15, 1, "4"}, {30, 20, "2"}, {25, 80, "6"}};
  for (const Place& place : kPlaces) {
    for (const Case& c : cases) {
      if (c.column == 80 && place.entry == game::Entry::kForestPass) continue;  // the east edge
      // The west crossing, which reports nothing.
      if (c.column == 1 && place.entry == game::Entry::kEasternPass) continue;
      SCOPED_TRACE(std::string(place.name) + " " + c.key);
      game::Game game = place.make(c.row, c.column);
      console::HeadlessRun run(std::string(c.key) + " Yes Yes none Yes");
      play_from(run, game, place.entry, place.seed);
      EXPECT_EQ(run.events(), (Events{error(place.draw_step, "Yes"), error(place.erase_step, "Yes"),
                                      error(place.draw_step, "Yes")}));
      // Nothing brings the hero back: the next pass's erase is refused again.
      EXPECT_EQ(run.ending(), "stopped at error report");
    }
  }
}

TEST(WorldEdges, NoEndsTheProgram) {
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.name);
    game::Game at_edge = place.make(1, 20);
    console::HeadlessRun draw_run("8 No");
    play_from(draw_run, at_edge, place.entry, place.seed);
    EXPECT_EQ(draw_run.events(), Events{error(place.draw_step, "No")});
    EXPECT_EQ(draw_run.ending(), "exit 0");
    // Ended before the glyph was printed: the cursor still stands below the erase.
    EXPECT_EQ(draw_run.screen().cursor_row(), 2);
    EXPECT_EQ(draw_run.row_text(2), std::string(place.rows[1]));

    game::Game off = place.make(0, 20);
    console::HeadlessRun erase_run("No");
    play_from(erase_run, off, place.entry, place.seed);
    EXPECT_EQ(erase_run.events(), Events{error(place.erase_step, "No")});
    EXPECT_EQ(erase_run.ending(), "exit 0");
  }
}

TEST(WorldEdges, YesPrintsTheGlyphAtTheCursorAsItStood) {
  // Below the status line, where no pass redraws: off the west side from row 25.
  game::Game game = forest_game(25, 1);
  console::HeadlessRun run("4 Yes Yes none Yes");
  play_from(run, game, game::Entry::kForestPass, quiet_forest_seed(1));
  ASSERT_EQ(run.ending(), "stopped at error report");

  // Pass 1: erased at (25,1), the refused draw prints on the row below it. Pass 2: the refused
  // erase prints below the status line, the refused draw below that.
  EXPECT_EQ(run.screen_text(), forest_screen()
                                   .put(21, 1, kStartStatusLine)
                                   .glyph(22, 1)
                                   .glyph(23, 1)
                                   .glyph(25, 1)
                                   .glyph(26, 1)
                                   .text());
  EXPECT_EQ(run.row_colours(22), colour_row('0', 0));
  EXPECT_EQ(run.row_colours(23), colour_row('f', 1));
  EXPECT_EQ(run.row_colours(25), colour_row('0', 0));
  EXPECT_EQ(run.row_colours(26), colour_row('f', 1));
}

TEST(WorldEdges, AfterTheStatusScreenTheRefusedDrawPrintsAtTheTop) {
  game::Game game = forest_game(0, 20);
  console::HeadlessRun run("Yes 0 x Yes");
  run.play([&](console::Console& con) { game::map_step(game, con, game::forest_place); });
  EXPECT_EQ(run.events(), (Events{error(214, "Yes"), error(223, "Yes")}));
  EXPECT_EQ(run.screen_text(), ExpectedScreen().glyph(1, 1).text());
  EXPECT_EQ(run.row_colours(1), colour_row('f', 1));
  EXPECT_EQ(run.screen().cursor_row(), 2);
}

TEST(WorldEdges, RowTwentyNineScrollsWithEachGlyph) {
  game::Game game = forest_game(28, 20);
  console::HeadlessRun run("2");
  play_from(run, game, game::Entry::kForestPass, quiet_forest_seed(1));
  ASSERT_EQ(run.ending(), "stopped at key poll");

  // Pass 1 erased at row 28 and drew at row 29, whose line end moved both glyphs up a row.
  // Pass 2 drew the picture and the status line again; its erase at row 29 scrolls once more.
  const ExpectedScreen pass1 =
      forest_screen().put(21, 1, kStartStatusLine).glyph(28, 20).glyph(29, 20).scroll();
  // Columns 41-64 of the status line scrolled with it and are not redrawn.
  EXPECT_EQ(run.screen_text(),
            forest_screen(pass1).put(21, 1, kStartStatusLine).glyph(29, 20).scroll().text());
  EXPECT_EQ(run.row_text(1), std::string(kForestRows[1]));
  EXPECT_EQ(run.row_colours(26), colour_row('0', 0));
  EXPECT_EQ(run.row_colours(27), with_colour(colour_row('0', 0), 20, 'f'));
  EXPECT_EQ(run.row_colours(28), colour_row('0', 0));
  EXPECT_EQ(run.screen().cursor_row(), 29);
}

TEST(WorldEdges, RowThirtyStaysWhileTheRowsAboveScroll) {
  game::Game game = village_game(29, 20);
  console::HeadlessRun run("2");
  play_from(run, game, game::Entry::kVillageLoop, 1);
  ASSERT_EQ(run.ending(), "stopped at key poll");

  // Pass 1: the erase at row 29 scrolled, and the draw at row 30 scrolled rows 1-29 again while
  // row 30 kept its glyph. Pass 2 drew the picture and the status line again; its erase at row
  // 30 scrolls once more.
  const ExpectedScreen pass1 =
      village_screen().put(21, 1, kStartStatusLine).glyph(29, 20).scroll().glyph(30, 20).scroll();
  EXPECT_EQ(run.screen_text(),
            village_screen(pass1).put(21, 1, kStartStatusLine).glyph(30, 20).scroll().text());
  EXPECT_EQ(run.row_colours(26), colour_row('0', 0));
  // The erase of pass 2 over the white draw of pass 1.
  EXPECT_EQ(run.row_colours(30), colour_row('0', 0));
  // The gate is shut before the heal: still in the village.
  EXPECT_EQ(game.hero.row, 30);
  EXPECT_EQ(game.world.subarea, 1);
}

}  // namespace
