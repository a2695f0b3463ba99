#include "game/cave.h"

namespace game {

Entry cave_loop(Game& /*game*/, console::Console& con) {
  // Not built yet: the cave pass is missing; until then each pass only takes one key poll, so a
  // hero who walks in waits here without spinning.
  con.key_poll();
  return Entry::kDispatchSubarea;
}

}  // namespace game
