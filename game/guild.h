// The guild, the item shop of both castle towns: its items go into the hero's five item slots.
#pragma once

#include <array>
#include <string_view>

#include "console/console.h"
#include "game/state.h"

namespace game {

// One line of the guild's list: typing `number` at "BUY WHAT-" buys it.
struct GuildOffer {
  Number number = 0;
  std::string_view text;  // the line shown in the list
  std::string_view name;  // the item stored
  Number price = 0;
};

extern const std::array<GuildOffer, 3> guild_items;

// Lists the guild's items, reads one number and makes at most one purchase.
void visit_guild(Game& game, console::Console& con);

}  // namespace game
