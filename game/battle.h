// The battle of the hero against up to three enemies, called by the encounter step of the
// forest, eastern and cave passes and by the village's ambush.
#pragma once

#include "console/console.h"
#include "game/state.h"

namespace game {

// Plays rounds until the hero wins, flees or is beaten, and returns; a defeat after the elder's
// heal ends the program instead. The caller fills the enemy slots (and, for a random encounter,
// the rewards) first. Leaves the colour at 15, the cursor at column 1 and its last typed target
// in the shared encounter_roll / target_choice value.
void run_battle(Game& game, console::Console& con);

}  // namespace game
