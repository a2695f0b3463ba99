// The eastern area beyond the forest's east edge, with MIKAWA CASTLE.
#pragma once

#include "console/console.h"
#include "game/game.h"
#include "game/state.h"

namespace game {

// One eastern pass; the west edge and the village cell continue with a forest pass, every other
// pass with the sub-area dispatcher.
Entry eastern_pass(Game& game, console::Console& con);

}  // namespace game
