#include "game/item_slots.h"

namespace game {

void store_item(Game& game, std::string_view item) {
  // Every store starts afresh, whatever an earlier one left in the flag.
  game.input.item_stored = 0;
  for (std::string& slot : game.hero.items) {
    // Each slot is tested, but once one has taken the item the flag keeps the others as they are.
    if (game.input.item_stored == 0 && slot.empty()) {
      slot = item;
      game.input.item_stored = 1;
    }
  }
}

}  // namespace game
