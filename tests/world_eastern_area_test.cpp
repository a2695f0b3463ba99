// The eastern area: its screen, its encounter table, the west crossing to the forest, and the
// village and the cave entered from here and left back to here through one forest pass.
#include <gtest/gtest.h>

#include <string>

#include "console/headless.h"
#include "game/eastern_area.h"
#include "game/game.h"
#include "tests/world_support.h"

namespace {

using namespace world_test;
using game::EnemySlot;

TEST(WorldEastern, TheScreenInItsColours) {
  game::Game game = eastern_game(16, 39);
  console::HeadlessRun run("none none");
  play_from(run, game, game::Entry::kEasternPass, 1);
  EXPECT_EQ(run.ending(), "stopped at key poll");
  EXPECT_EQ(run.screen_text(), eastern_screen().put(21, 1, kStartStatusLine).glyph(16, 39).text());
  // The blanks at the rows' ends are drawn too: every cell of the picture is brown.
  for (int r = 1; r <= 20; ++r) {
    EXPECT_EQ(run.row_colours(r), with_colour(colour_row('6', 40), 39, r == 16 ? '0' : '6'))
        << "row " << r;
  }
  EXPECT_EQ(run.row_colours(21), colour_row('f', 64));
  EXPECT_EQ(game.world.area, 2);
  EXPECT_EQ(game.world.subarea, 0);
}

TEST(WorldEastern, EncounterRowsFillTheSlots) {
  const EnemySlot rapa{"SOSHU RAPA", 25, 15, 5};
  struct Case {
    long long roll;
    Fight fight;
  };
  const Case cases[] = {
      {29, {{kBushwacker, kBushwacker4, kCleared3}, 10, 4}},
      {28, {{kBushwacker, kCleared2, kCleared3}, 5, 2}},
      {27, {{rapa, kCleared2, kCleared3}, 7, 12}},
      {26, {{rapa, rapa, kCleared3}, 14, 24}},
      {30, kNoFight},
      {59, kNoFight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    EXPECT_EQ(fight_after_roll(eastern_game(8, 30), game::eastern_pass, 60, c.roll), c.fight);
  }
}

TEST(WorldEastern, WestCrossingToTheForestsColumnForty) {
  for (int row : {1, 12, 17, 20, 25}) {
    SCOPED_TRACE(row);
    game::Game game = eastern_game(row, 1);
    console::HeadlessRun run("4");
    play_from(run, game, game::Entry::kEasternPass, quiet_seed({60}));
    // No error report for column 0: the next pass is the forest's, on the same row.
    EXPECT_TRUE(run.events().empty());
    EXPECT_EQ(run.ending(), "stopped at key poll");
    EXPECT_EQ(game.world.area, 1);
    EXPECT_EQ(game.world.subarea, 0);
    EXPECT_EQ(game.hero.row, row);
    EXPECT_EQ(game.hero.column, 40);
    ExpectedScreen expected = forest_screen().put(21, 1, kStartStatusLine).glyph(row, 40);
    // Below the picture the eastern pass's erase at column 1 stays.
    if (row > 20) expected.glyph(row, 1);
    EXPECT_EQ(run.screen_text(), expected.text());
    EXPECT_EQ(run.row_colours(row), with_colour(colour_row(row > 20 ? '0' : '6', 40), 40, '0'));
  }
}

TEST(WorldEastern, AFightFromThisAreasTableBeforeTheWestCrossing) {
  // Roll 27 is a SOSHU RAPA here (an ARMED BANDIT in the forest); the smoke bomb leaves it.
  game::Game game = eastern_game(12, 1);
  game.hero.items = {"SMOKE BOMB"};
  console::HeadlessRun run("4 2 Enter 1 Enter");
  play_from(run, game, game::Entry::kEasternPass, find_draws({roll_of(60, 27)}));
  EXPECT_TRUE(run.events().empty());
  EXPECT_EQ(run.ending(), "stopped at key poll");
  EXPECT_EQ(game.world.area, 1);
  EXPECT_EQ(game.hero.column, 40);
  EXPECT_EQ(game.hero.items[0], "");
  // The battle's enemy line stays beside the forest.
  EXPECT_EQ(run.screen_text(), forest_screen()
                                   .put(21, 1, kStartStatusLine)
                                   .glyph(12, 40)
                                   .put(1, 50, "SOSHU RAPA 25")
                                   .text());
}

TEST(WorldEastern, MikawaCastleFromEverySide) {
  struct Case {
    int row, column;
    const char* key;
  };
  const Case cases[] = {{16, 39, "2"}, {18, 39, "8"}, {17, 38, "6"}, {17, 40, "4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    game::Game game = eastern_game(c.row, c.column);
    console::HeadlessRun run(std::string(c.key) + " 4 Enter none");
    play_from(run, game, game::Entry::kEasternPass, quiet_seed({60}));
    EXPECT_EQ(run.ending(), "stopped at key poll");
    EXPECT_EQ(game.hero.row, 16);
    EXPECT_EQ(game.hero.column, 39);
    EXPECT_EQ(game.world.area, 2);
    EXPECT_EQ(game.world.subarea, 0);
    // A new eastern pass one row above the square; the town's menu line ends beside the map.
    EXPECT_EQ(
        run.screen_text(),
        eastern_screen().put(2, 41, "EAVE? 4").put(21, 1, kStartStatusLine).glyph(16, 39).text());
  }
}

TEST(WorldEastern, CellsThatDoNothing) {
  struct Case {
    int row, column;
    const char* key;
  };
  // Onto the "O" of row 2, a tree, a line, right of column 40 and below row 20: the hero stays
  // in the area, with no edge but the west one.
  const Case cases[] = {{3, 26, "8"}, {1, 1, "6"}, {17, 30, "4"}, {12, 40, "6"}, {20, 5, "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column) + " " + c.key);
    game::Game game = eastern_game(c.row, c.column);
    const game::Game before = game;
    console::HeadlessRun run(std::string(c.key) + " none");
    play_from(run, game, game::Entry::kEasternPass, quiet_seed({60}));
    EXPECT_EQ(run.ending(), "stopped at key poll");
    EXPECT_TRUE(run.events().empty());
    EXPECT_EQ(game.world, before.world);
  }
}

// The village and the cave keep the area: they lead back here.
TEST(WorldEastern, VillageAndCaveRoundTrips) {
  struct Case {
    const char* what;
    int row, column;
    const char* script;
    HeroAt at;
  };
  const Case cases[] = {
      // Onto (12,10): one forest pass at the village gate's cell, then the village.
      {"village cell", 12, 11, "4", {2, 1, 20, 20, forest_screen}},
      {"village", 12, 11, "4 none", {2, 1, 20, 20, village_screen}},
      // Out through the gate: one forest pass one row above the entrance, then this area.
      {"gate", 12, 11, "4 none 2", {2, 0, 11, 10, forest_screen}},
      {"back from the village", 12, 11, "4 none 2 none", {2, 0, 11, 10, eastern_screen}},
      // Onto (6,20): the cave at once.
      {"cave cell", 7, 20, "8", {2, 2, 6, 20, cave_screen}},
      {"cave exit", 7, 20, "8 4", {2, 0, 6, 19, forest_screen}},
      {"back from the cave", 7, 20, "8 4 none", {2, 0, 6, 19, eastern_screen}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::Game game = eastern_game(c.row, c.column);
    console::HeadlessRun run(c.script);
    // An eastern roll, then (on the way to the cave) a cave roll.
    play_from(run, game, game::Entry::kEasternPass, quiet_seed({60, 50}));
    expect_hero_at(run, game, c.at);
  }
}

}  // namespace
