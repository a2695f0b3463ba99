// The game from its start: seeds the random source, selects the screen, sets the starting state
// and runs the passes until the program ends.
#pragma once

#include "console/console.h"

namespace game {

// Never returns normally: the program ends by console::ProgramExit (or, headless, when the
// script runs out).
void start_new_game(console::Console& con);

}  // namespace game
