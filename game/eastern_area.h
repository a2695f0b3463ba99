// The eastern area beyond the forest's east edge, with MIKAWA CASTLE.
#pragma once

#include <array>

#include "console/console.h"
#include "game/game.h"
#include "game/map_pass.h"
#include "game/state.h"

namespace game {

// The eastern area's encounter rows, in the order they are tested.
extern const std::array<Encounter, 4> eastern_encounters;
// The eastern area's values for the map pass frame.
extern const MapPlace eastern_place;

// One eastern pass; the west edge and the village cell continue with a forest pass, every other
// pass with the sub-area dispatcher.
Entry eastern_pass(Game& game, console::Console& con);

}  // namespace game
