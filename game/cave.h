// The cave in the north: its own map, fights, the MEDICINE and the PASSWORD.
#pragma once

#include "console/console.h"
#include "game/game.h"
#include "game/state.h"

namespace game {

// One cave pass; the exit continues with a forest pass, every other pass with the cave again.
Entry cave_loop(Game& game, console::Console& con);

}  // namespace game
