#include "game/eastern_area.h"

namespace game {

Entry eastern_pass(Game& /*game*/, console::Console& con) {
  // Not built yet: the eastern pass is missing; until then each pass only takes one key poll, so
  // a hero who crosses the east edge waits here without spinning.
  con.key_poll();
  return Entry::kDispatchSubarea;
}

}  // namespace game
