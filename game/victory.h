// The end of a won battle: the rewards, the level-up by its table, and the return.
#pragma once

#include <array>
#include <limits>

#include "console/console.h"
#include "game/state.h"

namespace game {

// A level-up row applies when max_hp_above < Hero.max_hp < max_hp_below.
struct LevelUpRow {
  Number max_hp_above = 0;
  Number max_hp_below = 0;
  Number max_hp_gain = 0;
  Number power_gain = 0;
  Number defence_gain = 0;
  Number max_star_points_gain = 0;
};

inline constexpr Number kNoUpperBound = std::numeric_limits<Number>::infinity();

// clang-format off
// Tested in this order, highest first; each row's gain lifts max hp past every later row.
inline constexpr std::array<LevelUpRow, 6> level_up_table{{
    // above  below          max hp  power  defence  "*"
    {149,     kNoUpperBound, 11,     8,     4,       8},
    {109,     150,           8,      6,     3,       6},
    { 89,     110,           6,      4,     2,       4},
    { 64,      90,           5,      3,     2,       3},
    { 39,      65,           4,      2,     1,       2},
    { 24,      40,           3,      1,     1,       1},
}};
// clang-format on

// Runs after the hero's blow in every round that gets that far. When all three slots are below 1
// hp it pays the rewards, shows them, waits for a key, levels up when the experience is reached,
// and returns true: the battle is over and the enemies do not strike.
bool battle_victory(Game& game, console::Console& con);

// One level: the gains of the table row that holds for max hp, full hp and "*" points, and the
// next level's experience. The attack and defence totals are not recomputed.
void level_up(Game& game, console::Console& con);

}  // namespace game
