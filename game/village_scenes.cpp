#include "game/village_scenes.h"

namespace game {

void elder_scene(Game& /*game*/, console::Console& /*con*/) {
  // Not built yet: the elder's texts, their pauses and the ambush battle are still missing.
}

void defeat_scene(Game& /*game*/, console::Console& /*con*/) {
  // Not built yet: the defeat texts, the two medicines, the heal and the screen clear are missing.
}

}  // namespace game
