// The hero's five item slots: the one routine that puts an item into a free slot. The guild's
// sales, the cave's finds and the elder's heal store through it; the battle empties the slots
// it uses.
#pragma once

#include <string_view>

#include "game/state.h"

namespace game {

// Puts `item` into the lowest-numbered free slot (one holding the empty text); with all five
// taken nothing changes. Afterwards `item_stored` is 1 if a slot took the item and 0 if none
// could: the guild takes its price and a cave find counts as made only on a 1.
void store_item(Game& game, std::string_view item);

}  // namespace game
