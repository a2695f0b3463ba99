// The village, sub-area 1: the elder's clearing, where play begins and the story takes place.
#pragma once

#include "console/console.h"
#include "game/forest.h"
#include "game/game.h"
#include "game/map_pass.h"
#include "game/state.h"

namespace game {

// The elder's square, where his words and the ambush begin until he has healed the hero.
inline constexpr Square elder_square{6, 28};
// The gap of row 20, where the hero enters. Leaving looks at its row alone.
inline constexpr Square village_gate{20, 20};
// Where the gate leads out: one row above the forest's village entrance.
inline constexpr Square gate_exit{village_entrance.row - 1, village_entrance.column};

// The village's values for the map pass frame: no roll, no fights, no recomputed totals.
extern const MapPlace village_place;

// One village pass; it continues with a forest pass through the open gate, otherwise with
// another village pass.
Entry village_loop(Game& game, console::Console& con);

}  // namespace game
