// Moving on the maps: the four move keys, keys that do nothing, the encounter roll's draws, and
// what the forest's frame does that the village's does not.
#include <gtest/gtest.h>

#include <string>

#include "console/headless.h"
#include "game/game.h"
#include "tests/world_support.h"

namespace {

using namespace world_test;

struct Place {
  const char* name;
  game::Game (*make)(Number, Number);
  ExpectedScreen (*screen)(ExpectedScreen);
  char colour;
  game::Entry entry;
};
const Place kForest{"forest", forest_game, forest_screen, '6', game::Entry::kForestPass};
const Place kVillage{"village", village_game, village_screen, '2', game::Entry::kVillageLoop};

TEST(WorldMoves, FourDirections) {
  struct Case {
    const char* key;
    int row, column;
  };
  const Case cases[] = {{"8", 14, 20}, {"6", 15, 21}, {"4", 15, 19}, {"2", 16, 20}};
  for (const Place& place : {kForest, kVillage}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(place.name) + " " + c.key);
      game::Game game = place.make(15, 20);
      console::HeadlessRun run(c.key);
      play_from(run, game, place.entry, quiet_forest_seed(1));
      // Stopped at the next pass's key poll: the picture is whole again at (15,20) and the hero
      // is erased at his new cell.
      EXPECT_EQ(run.ending(), "stopped at key poll");
      EXPECT_EQ(game.hero.row, c.row);
      EXPECT_EQ(game.hero.column, c.column);
      EXPECT_EQ(run.screen_text(),
                place.screen({}).put(21, 1, kStartStatusLine).glyph(c.row, c.column).text());
      EXPECT_EQ(run.row_colours(c.row), with_colour(colour_row(place.colour, 40), c.column, '0'));
    }
  }
}

// Counts the random values a run draws, seen from where the script runs out.
int draws_of(game::Game& game, game::Entry entry, const std::string& script, Number seed) {
  int draws = -1;
  console::HeadlessRun run(script);
  run.play([&](console::Console& con) {
    con.seed_random(seed);
    try {
      game::run_from(game, con, entry);
    } catch (const console::ScriptExhausted&) {
      draws = draws_since_seed(con, seed);
      throw;
    }
  });
  return draws;
}

TEST(WorldMoves, OtherKeysMoveNothingAndDrawNoRoll) {
  // A letter, Enter, a cursor key, digits that are no move, and no key at all.
  for (const char* key : {"a", "Enter", "Up", "5", "9", "none"}) {
    SCOPED_TRACE(key);
    game::Game game = forest_game(15, 20);
    EXPECT_EQ(draws_of(game, game::Entry::kForestPass, key, 7), 0);
    EXPECT_EQ(game.hero.row, 15);
    EXPECT_EQ(game.hero.column, 20);
    EXPECT_EQ(game.input.encounter_roll(), 0);
  }
}

TEST(WorldMoves, OneRollPerMoveOutsideTheVillage) {
  // Four moves, the status screen with its closing key, and keys that do nothing.
  const std::string script = "8 6 4 2 0 x a Up Enter none";
  const Number seed = quiet_forest_seed(4);
  game::Game forest = forest_game(15, 20);
  EXPECT_EQ(draws_of(forest, game::Entry::kForestPass, script, seed), 4);
  // The last move's roll, 0 to 59, is reset by the next pass.
  EXPECT_EQ(forest.input.encounter_roll(), 0);

  game::Game village = village_game(15, 20);
  EXPECT_EQ(draws_of(village, game::Entry::kVillageLoop, script, seed), 0);
}

TEST(WorldMoves, TheRollIsFloorOfRandomTimesSixty) {
  const Number seed = quiet_forest_seed(1);
  game::Game game = forest_game(15, 20);
  // The run stops at the key poll of the pass after the move, before its reset of the roll.
  console::HeadlessRun run("8");
  play_from(run, game, game::Entry::kForestPass, seed);
  EXPECT_EQ(game.input.encounter_roll(), rolls_after(seed, 60, 1)[0]);
}

TEST(WorldMoves, ForestRecomputesAndClearsTheVillageKeepsWhatItFinds) {
  const auto stale = [](game::Game game) {
    game.hero.attack_total = 99;
    game.hero.defence_total = 98;
    game.battle.enemies[2] = {"ASSASIN", 40, 15, 8};
    game.input.encounter_roll() = 7;
    return game;
  };

  game::Game forest = stale(forest_game(15, 20));
  console::HeadlessRun forest_run("none");
  play_from(forest_run, forest, game::Entry::kForestPass, 1);
  // A row's text ends before the blank behind the level.
  EXPECT_EQ(forest_run.row_text(21) + " ", kStartStatusLine);
  EXPECT_EQ(forest.hero.attack_total, 13);
  EXPECT_EQ(forest.hero.defence_total, 8);
  // The numbers are cleared, the name stays.
  EXPECT_EQ(forest.battle.enemies[2], (game::EnemySlot{"ASSASIN", 0, 0, 0}));
  EXPECT_EQ(forest.input.encounter_roll(), 0);

  game::Game village = stale(village_game(15, 20));
  console::HeadlessRun village_run("6");
  play_from(village_run, village, game::Entry::kVillageLoop, 1);
  // The village never recomputes the totals, clears no slot and keeps the roll.
  EXPECT_EQ(village_run.row_text(21) + " ", status_line("25 / 25", "99", "98", "10 / 10", "1"));
  EXPECT_EQ(village.hero.attack_total, 99);
  EXPECT_EQ(village.battle.enemies[2], (game::EnemySlot{"ASSASIN", 40, 15, 8}));
  EXPECT_EQ(village.input.encounter_roll(), 7);
}

}  // namespace
