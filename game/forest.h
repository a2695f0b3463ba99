// The forest, area 1: the hub with the village entrance, the cave mouth, ISE CASTLE and the way
// east.
#pragma once

#include <array>

#include "console/console.h"
#include "game/castle_towns.h"
#include "game/game.h"
#include "game/map_pass.h"
#include "game/state.h"

namespace game {

// The forest's ways into the village (its "@") and the cave (the "O" drawn over the picture).
// The eastern area has both on the same squares, unmarked.
inline constexpr Square village_entrance{12, 10};
inline constexpr Square cave_mouth{6, 20};

// The forest's encounter rows, in the order they are tested.
extern const std::array<Encounter, 3> forest_encounters;
// The forest's values for the map pass frame.
extern const MapPlace forest_place;

// One forest pass; it continues with the eastern area, with itself after the village entrance,
// or with the sub-area dispatcher.
Entry forest_pass(Game& game, console::Console& con);

// The squares after the edge, which the eastern area shares: the village entrance (then a forest
// pass), the cave mouth and the area's castle town (then the sub-area dispatcher).
Entry forest_squares(Game& game, console::Console& con, const CastleTown& town);

}  // namespace game
