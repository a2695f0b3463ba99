// The character sheet that the key "0" opens on every map.
#pragma once

#include "console/console.h"
#include "game/state.h"

namespace game {

// Clears the screen, shows the hero's numbers, gear and item slots on rows 1-8, waits for a key
// and clears the screen again: it returns with the cursor at 1,1 and colour 15, and leaves the
// key that closed it in the queue for the next map pass. Changes no field.
void show_status_screen(const Game& game, console::Console& con);

}  // namespace game
