#include "game/victory.h"

#include <array>
#include <limits>

namespace game {

namespace {

// A level-up row applies when max_hp_above < Hero.max_hp < max_hp_below.
struct LevelUpRow {
  Number max_hp_above = 0;
  Number max_hp_below = 0;
  Number max_hp_gain = 0;
  Number power_gain = 0;
  Number defence_gain = 0;
  Number max_star_points_gain = 0;
};

constexpr Number kNoUpperBound = std::numeric_limits<Number>::infinity();

// clang-format off
// Tested in this order, highest first; each row's gain lifts max hp past every later row.
constexpr std::array<LevelUpRow, 6> level_up_table{{
    // above  below          max hp  power  defence  "*"
    {149,     kNoUpperBound, 11,     8,     4,       8},
    {109,     150,           8,      6,     3,       6},
    { 89,     110,           6,      4,     2,       4},
    { 64,      90,           5,      3,     2,       3},
    { 39,      65,           4,      2,     1,       2},
    { 24,      40,           3,      1,     1,       1},
}};
// clang-format on

constexpr Number kExpPerLevel = 20;

bool all_beaten(const Battle& battle) {
  // Below 1: an empty slot's 0 counts as beaten.
  for (const EnemySlot& slot : battle.enemies) {
    if (!(slot.hp < 1)) return false;
  }
  return true;
}

}  // namespace

bool battle_victory(Game& game, console::Console& con) {
  if (!all_beaten(game.battle)) return false;
  Hero& hero = game.hero;
  const Battle& battle = game.battle;
  // The rewards are whatever the last random encounter set: the ambush sets none and pays them
  // again, or 0 and 0 before any encounter.
  hero.exp_needed -= battle.exp_reward;
  hero.gold += battle.gold_reward;
  con.print("YOU GAINED", battle.exp_reward, "AND", battle.gold_reward, "GOLD");
  // The key that ends a wait stays queued: the next map pass acts on it.
  con.wait_key();
  if (hero.exp_needed < 1) level_up(game, con);
  return true;
}

void level_up(Game& game, console::Console& con) {
  Hero& hero = game.hero;
  con.print("YOU GAINED A LEVEL......");
  con.wait_key();
  hero.level += 1;
  // Every row is tested on max hp as it stands by then; a row's gain never reaches a later row.
  for (const LevelUpRow& row : level_up_table) {
    if (hero.max_hp > row.max_hp_above && hero.max_hp < row.max_hp_below) {
      hero.max_hp += row.max_hp_gain;
      hero.power += row.power_gain;
      hero.defence += row.defence_gain;
      hero.max_star_points += row.max_star_points_gain;
    }
  }
  hero.hp = hero.max_hp;
  hero.star_points = hero.max_star_points;
  // Set, not added to: experience beyond what the level needed is lost.
  hero.exp_needed = hero.level * kExpPerLevel;
  // The attack and defence totals stay as they were until a forest, eastern or cave pass
  // recomputes them; the village never does.
}

}  // namespace game
