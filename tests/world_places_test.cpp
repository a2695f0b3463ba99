// The forest's squares and east edge, and the village's gate, each reached from the cells next
// to them.
#include <gtest/gtest.h>

#include <string>

#include "console/headless.h"
#include "game/game.h"
#include "tests/world_support.h"

namespace {

using namespace world_test;

TEST(WorldForest, VillageEntranceFromEachSide) {
  struct Case {
    int row, column;
    const char* key;
  };
  // (11,10) is where the village gate puts the hero.
  const Case cases[] = {{11, 10, "2"}, {13, 10, "8"}, {12, 9, "6"}, {12, 11, "4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    game::Game game = forest_game(c.row, c.column);
    console::HeadlessRun run(c.key);
    play_from(run, game, game::Entry::kForestPass, quiet_forest_seed(1));
    // One more forest pass, at the village gate's cell.
    EXPECT_EQ(run.ending(), "stopped at key poll");
    EXPECT_EQ(run.screen_text(), forest_screen().put(21, 1, kStartStatusLine).glyph(20, 20).text());
    EXPECT_EQ(game.world.subarea, 1);
    EXPECT_EQ(game.world.area, 1);
    EXPECT_EQ(game.hero.row, 20);
    EXPECT_EQ(game.hero.column, 20);
  }

  // That pass's end enters the village.
  game::Game game = forest_game(11, 10);
  console::HeadlessRun run("2 none");
  play_from(run, game, game::Entry::kForestPass, quiet_forest_seed(1));
  EXPECT_EQ(run.screen_text(), village_screen().put(21, 1, kStartStatusLine).glyph(20, 20).text());
}

TEST(WorldForest, CaveMouthOnlyMarksTheSubareaAndTheEndOfThePassEnters) {
  game::Game game = forest_game(6, 19);
  console::HeadlessRun run("6");
  play_from(run, game, game::Entry::kForestPass, quiet_forest_seed(1));
  EXPECT_EQ(game.world.subarea, 2);
  EXPECT_EQ(game.world.area, 1);
  EXPECT_EQ(game.hero.row, 6);
  EXPECT_EQ(game.hero.column, 20);
  // No forest pass came between: the cave is drawn at once, the hero erased on (6,20).
  EXPECT_EQ(run.screen_text(), cave_screen().put(21, 1, kStartStatusLine).glyph(6, 20).text());
  EXPECT_EQ(run.row_colours(6), with_colour(colour_row('6', 40), 20, '0'));
}

// The step over the edge, then a whole eastern pass at column 1, which is still inside: only a
// step left from there leads back.
TEST(WorldForest, EastEdgeFromColumnForty) {
  for (int row : {1, 12, 20, 25}) {
    SCOPED_TRACE(row);
    game::Game game = forest_game(row, 40);
    console::HeadlessRun run("6 none");
    play_from(run, game, game::Entry::kForestPass, quiet_forest_seed(1));
    EXPECT_EQ(run.ending(), "stopped at key poll");
    EXPECT_EQ(game.world.area, 2);
    EXPECT_EQ(game.world.subarea, 0);
    EXPECT_EQ(game.hero.row, row);
    EXPECT_EQ(game.hero.column, 1);
    // The eastern pass erases the hero at column 1; the glyph drawn at column 41 stays, since
    // no erase ever comes to that cell, and so does the blank left at column 40 below the map.
    ExpectedScreen expected = eastern_screen().put(21, 1, kStartStatusLine).glyph(row, 1);
    if (row > 20) expected.glyph(row, 40);
    EXPECT_EQ(run.screen_text(), expected.glyph(row, 41).text());
    EXPECT_EQ(run.row_colours(row)[0], '0');
    EXPECT_EQ(run.row_colours(row)[40], 'f');
  }
}

TEST(WorldForest, TheOtherMarksAndTreesDoNothing) {
  struct Case {
    int row, column;
    const char* key;
  };
  // Onto the three "/" cells, a tree, and the blank right of the village entrance.
  const Case cases[] = {{17, 40, "2"}, {19, 38, "6"}, {20, 37, "6"}, {2, 2, "8"}, {12, 12, "8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column) + " " + c.key);
    game::Game game = forest_game(c.row, c.column);
    const game::Game before = game;
    console::HeadlessRun run(std::string(c.key) + " none");
    play_from(run, game, game::Entry::kForestPass, quiet_forest_seed(1));
    EXPECT_EQ(run.ending(), "stopped at key poll");
    EXPECT_EQ(game.world, before.world);
  }
}

TEST(WorldForest, IseCastleSquareIsReachedFromAbove) {
  // Leaving the town puts the hero at (18,33); "2" steps onto the square again. What the town
  // then shows comes with the towns themselves.
  game::Game game = forest_game(18, 33);
  console::HeadlessRun run("2");
  play_from(run, game, game::Entry::kForestPass, quiet_forest_seed(1));
  EXPECT_EQ(game.hero.row, 19);
  EXPECT_EQ(game.hero.column, 33);
  EXPECT_EQ(game.world.subarea, 0);
  EXPECT_EQ(game.world.area, 1);
}

// The hero on row 20 of the village, the gate's row, after the heal.
game::Game healed_at(int column) {
  game::Game game = village_game(20, column);
  game.world.elder_scene_done = 1;
  return game;
}

// Before the heal nothing lets the hero out; after it any step below row 20 leaves, whatever the
// column, through one forest pass at (11,10), one row above the village entrance, and on to the
// area the village was entered from.
TEST(WorldVillage, TheGateOpensAfterTheHealAndLooksAtTheRowAlone) {
  struct Case {
    const char* what;
    game::Game game;
    game::Entry entry;
    const char* script;
    HeroAt at;
  };
  constexpr game::Entry kVillage = game::Entry::kVillageLoop;
  game::Game from_the_forest = forest_game(11, 10);
  from_the_forest.world.elder_scene_done = 1;
  game::Game from_the_east = healed_at(20);
  from_the_east.world.area = 2;
  const Case cases[] = {
      // Still the village, the hero erased over the status line at row 21.
      {"shut before the heal",
       village_game(20, 20),
       kVillage,
       "2 none",
       {1, 1, 21, 20, village_screen}},
      // Row 20 is where the village is entered: the hero stays.
      {"row 20 is inside", healed_at(20), kVillage, "none", {1, 1, 20, 20, village_screen}},
      {"out below the gap", healed_at(20), kVillage, "2", {1, 0, 11, 10, forest_screen}},
      {"out below the fence", healed_at(19), kVillage, "2", {1, 0, 11, 10, forest_screen}},
      {"out at column 5", healed_at(5), kVillage, "2", {1, 0, 11, 10, forest_screen}},
      {"out at column 40", healed_at(40), kVillage, "2", {1, 0, 11, 10, forest_screen}},
      // A "2" on the forest pass after the entrance brings the hero in at (21,20): the first
      // village pass leaves at once.
      {"entered at row 21, out at once",
       from_the_forest,
       game::Entry::kForestPass,
       "2 2 none",
       {1, 0, 11, 10, forest_screen}},
      // Entered from the eastern area: one forest pass, then the eastern area at the same cell.
      {"back to the eastern area",
       from_the_east,
       kVillage,
       "2 none",
       {2, 0, 11, 10, eastern_screen}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::Game game = c.game;
    console::HeadlessRun run(c.script);
    // The village draws no roll; the forest passes on the way start no fight.
    play_from(run, game, c.entry, quiet_forest_seed(2));
    expect_hero_at(run, game, c.at);
  }
}

TEST(WorldVillage, ElderSquareAfterTheHealIsJustACell) {
  game::Game game = village_game(7, 28);
  game.world.elder_scene_done = 1;
  const game::Game before = game;
  console::HeadlessRun run("8 none");
  play_from(run, game, game::Entry::kVillageLoop, 1);
  EXPECT_EQ(game.hero.row, 6);
  EXPECT_EQ(game.world, before.world);
  // The elder's blue glyph is drawn with the picture and erased by the hero's erase.
  EXPECT_EQ(run.screen_text(), village_screen().put(21, 1, kStartStatusLine).text());
  EXPECT_EQ(run.row_colours(6), with_colour(colour_row('2', 40), 28, '0'));
}

}  // namespace
