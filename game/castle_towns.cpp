#include "game/castle_towns.h"

namespace game {

void visit_castle_town(Game& /*game*/, console::Console& /*con*/, const CastleTown& /*town*/) {
  // Not built yet: the menu, inn, arms shops, guild and the step up off the square are missing.
}

}  // namespace game
