// The hero's five item slots: the one routine that puts an item into a free slot. The guild's
// sales and the cave's finds both store through it; the battle empties the slots it uses.
#pragma once

#include <string_view>

#include "game/state.h"

namespace game {

// Puts `item` into the lowest-numbered free slot (one holding the empty text). With all five
// taken the item is lost: the caller has taken the gold or counted the find all the same.
// Afterwards `item_stored` is 1 if a slot took the item and 0 if none could.
void store_item(Game& game, std::string_view item);

}  // namespace game
