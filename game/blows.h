// The blows of a battle round: the hero's on the enemy slot he names, and the three enemy slots'
// on him. One damage rule drives both, on a hit roll of 0 to 14.
#pragma once

#include "console/console.h"
#include "game/state.h"

namespace game {

inline constexpr int kHitRollSize = 15;  // hit rolls are floor(random x 15)
inline constexpr Number kCriticalHit = 14;
inline constexpr Number kMiss = 0;

// Attack - defence, at least 1; twice the attack on a critical hit, whatever the defence; 0 on a
// miss. Prints the red "CRITICAL HIT!" or "MISS!" line itself. Sets Battle.damage and returns it.
Number blow_damage(Battle& battle, Number attack, Number defence, console::Console& con);

// For FIGHT asks "WHICH ENEMY  1-3" and draws the hit roll; then strikes slot 1, 2 or 3 when the
// shared target value names one, and does nothing for any other value.
void hero_blow(Game& game, console::Console& con);

// Every slot draws a hit roll, alive, beaten or empty; each slot with hp above 0 strikes.
void enemy_blows(Game& game, console::Console& con);

}  // namespace game
