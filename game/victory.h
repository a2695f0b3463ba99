// The end of a won battle: the rewards, the level-up by its table, and the return.
#pragma once

#include "console/console.h"
#include "game/state.h"

namespace game {

// Runs after the hero's blow in every round that gets that far. When all three slots are below 1
// hp it pays the rewards, shows them, waits for a key, levels up when the experience is reached,
// and returns true: the battle is over and the enemies do not strike.
bool battle_victory(Game& game, console::Console& con);

// One level: the gains of the table row that holds for max hp, full hp and "*" points, and the
// next level's experience. The attack and defence totals are not recomputed.
void level_up(Game& game, console::Console& con);

}  // namespace game
