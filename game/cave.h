// The cave in the north: its own map, fights, the MEDICINE and the PASSWORD.
#pragma once

#include <array>

#include "console/console.h"
#include "game/game.h"
#include "game/map_pass.h"
#include "game/state.h"

namespace game {

// The "O" that leads out, and the two "@" of the finds; the other "@" are scenery.
inline constexpr Square cave_exit{6, 19};
inline constexpr Square cave_medicine_square{18, 12};
inline constexpr Square password_square{5, 6};

// The cave's encounter rows, in the order they are tested.
extern const std::array<Encounter, 4> cave_encounters;
// The cave's values for the map pass frame.
extern const MapPlace cave_place;

// One cave pass; the exit continues with a forest pass, every other pass with the cave again.
Entry cave_loop(Game& game, console::Console& con);

}  // namespace game
