// The story of the village: the elder's words with the ambush, and the heal after the first
// defeat.
#pragma once

#include "console/console.h"
#include "game/state.h"

namespace game {

// The elder's four lines on rows 25-28, then the ambush of TOP NINJA and two ASSASIN. Comes
// back to the village pass's end test.
void elder_scene(Game& game, console::Console& con);

// The ninjas leave and the elder heals the hero one last time: two MEDICINE in the lowest free
// item slots, elder_scene_done 1, hp 25. Ends by clearing the screen; a new village pass follows.
void defeat_scene(Game& game, console::Console& con);

}  // namespace game
