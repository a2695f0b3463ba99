// The village, sub-area 1: the elder's clearing, where play begins and the story takes place.
#pragma once

#include "console/console.h"
#include "game/game.h"
#include "game/map_pass.h"
#include "game/state.h"

namespace game {

// The village's values for the map pass frame: no roll, no fights, no recomputed totals.
extern const MapPlace village_place;

// One village pass; it continues with a forest pass through the open gate, otherwise with
// another village pass.
Entry village_loop(Game& game, console::Console& con);

}  // namespace game
