#include "game/battle.h"

namespace game {

void run_battle(Game& /*game*/, console::Console& /*con*/) {
  // Not built yet: the rounds, blows, flight, items, victory and level-up are still missing.
}

}  // namespace game
