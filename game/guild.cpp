#include "game/guild.h"

#include "game/castle_towns.h"
#include "game/item_slots.h"

namespace game {

// clang-format off
// Each line: number and ")" in columns 1-2, the name from 3, "$" in 19 and the price from 20.
const std::array<GuildOffer, 3> guild_items{{
    {1, "1)MEDICINE        $8",   "MEDICINE",      8},
    {2, "2)BODY HEALER     $80",  "BODY HEALER",  80},
    {3, "3)SMOKE BOMB      $100", "SMOKE BOMB",  100},
}};
// clang-format on

void visit_guild(Game& game, console::Console& con) {
  Hero& hero = game.hero;
  for (const GuildOffer& offer : guild_items) con.print(offer.text);
  // 4 buys nothing here and does not leave the town either: the menu comes back.
  const Number choice = game.input.item_choice = con.input_number("BUY WHAT-");
  for (const GuildOffer& offer : guild_items) {
    if (offer.number == choice && can_pay(hero, offer.price)) {
      // The item goes first: with all five slots taken nothing is sold and the gold stays.
      store_item(game, offer.name);
      if (game.input.item_stored == 1) hero.gold -= offer.price;
    }
  }
  // Nothing is printed, not even when no slot was free; the next header shows the gold.
}

}  // namespace game
