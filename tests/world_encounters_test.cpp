// The encounter step with the forest's table: which rows fight, in which order, what they put in
// the enemy slots, and how the value a battle leaves behind decides the rows after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/headless.h"
#include "game/forest.h"
#include "game/game.h"
#include "game/map_pass.h"
#include "tests/world_support.h"

namespace {

using namespace world_test;
using game::EnemySlot;

// What a battle found when it was called.
struct Call {
  Number roll;
  std::array<EnemySlot, 3> enemies;
  Number exp_reward, gold_reward;
  bool operator==(const Call&) const = default;
};

const EnemySlot kBandit{"ARMED BANDIT", 40, 25, 7};
const EnemySlot kEmpty{"", 0, 0, 0};

// Runs the encounter step with the forest's rows on a game whose slots clear_enemy_slots has
// just emptied. Each battle records what it found and leaves `left[i]` as its last target; a
// battle beaten in its blows would also leave its slots hurt, which the first one does to slot 2.
std::vector<Call> fights(Number roll, std::vector<Number> left) {
  game::Game game = forest_game(15, 20);
  game.input.encounter_roll() = roll;
  std::vector<Call> calls;
  console::HeadlessRun run("");
  run.play([&](console::Console& con) {
    game::encounter_step(game, con, game::forest_encounters, [&](game::Game& g, console::Console&) {
      calls.push_back(
          {g.input.encounter_roll(), g.battle.enemies, g.battle.exp_reward, g.battle.gold_reward});
      g.battle.enemies[1].hp = -5;
      if (calls.size() <= left.size()) g.input.target_choice() = left[calls.size() - 1];
    });
  });
  return calls;
}

TEST(WorldEncounters, ForestRowsInTheirOrder) {
  struct Case {
    const char* what;
    Number roll;
    std::vector<Number> left;
    std::vector<Call> calls;
  };
  const Case cases[] = {
      {"29, won with target 1", 29, {1}, {{29, {kBushwacker, kBushwacker4, kEmpty}, 10, 4}}},
      {"28, fled", 28, {0}, {{28, {kBushwacker, kEmpty, kEmpty}, 5, 2}}},
      {"27, won with target 3", 27, {3}, {{27, {kBandit, kEmpty, kEmpty}, 7, 5}}},
      // A defeat before the heal whose last target was 28 starts row 28 at once; that battle
      // returns at its first defeat test, leaving 28, so row 27 does not match.
      {"29, lost typing 28",
       29,
       {28, 28},
       {{29, {kBushwacker, kBushwacker4, kEmpty}, 10, 4},
        {28, {kBushwacker, bushwacker_at(-5, 4), kEmpty}, 5, 2}}},
      {"28, lost typing 27",
       28,
       {27, 27},
       {{28, {kBushwacker, kEmpty, kEmpty}, 5, 2}, {27, {kBandit, {"", -5, 0, 0}, kEmpty}, 7, 5}}},
      // Rows are tested in the order 29, 28, 27: a later target of 29 finds no row after it.
      {"28, lost typing 29", 28, {29}, {{28, {kBushwacker, kEmpty, kEmpty}, 5, 2}}},
      {"27, lost typing 28", 27, {28}, {{27, {kBandit, kEmpty, kEmpty}, 7, 5}}},
      {"26 is no forest row", 26, {}, {}},
      {"no move", 0, {}, {}},
      {"59", 59, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fights(c.roll, c.left), c.calls);
  }
}

TEST(WorldEncounters, AForestMoveThatRollsARowFillsTheSlots) {
  struct Case {
    long long roll;
    Fight fight;
  };
  // A row that leaves slot 2 out keeps its cleared name; slot 3 is never filled.
  const Case cases[] = {
      {29, {{kBushwacker, kBushwacker4, kCleared3}, 10, 4}},
      {28, {{kBushwacker, kCleared2, kCleared3}, 5, 2}},
      {27, {{kBandit, kCleared2, kCleared3}, 7, 5}},
      {26, kNoFight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    EXPECT_EQ(fight_after_roll(forest_game(15, 20), game::forest_pass, 60, c.roll), c.fight);
  }
}

}  // namespace
