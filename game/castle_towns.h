// The two castle towns, ISE CASTLE in the forest and MIKAWA CASTLE in the eastern area: inn,
// arms shop and guild behind one menu. Both towns run the same steps; only their data differ.
#pragma once

#include <span>
#include <string_view>

#include "console/console.h"
#include "game/map_pass.h"
#include "game/state.h"

namespace game {

// One line of an arms shop: typing `number` at "BUY WHAT-" buys it.
struct ArmsOffer {
  Number number = 0;
  std::string_view text;       // the line shown in the list
  Gear Hero::*slot = nullptr;  // &Hero::weapon, &Hero::armour or &Hero::helmet
  std::string_view name;       // what the shop stores: the name shown
  Number value = 0;
  Number price = 0;
};

struct CastleTown {
  std::string_view name;  // printed in the header
  Number area = 0;        // the area whose map holds the square
  Square square;
  std::span<const ArmsOffer> arms;  // in menu-number order, as listed
};

// The prompt of the town menu.
extern const std::string_view town_menu;

extern const CastleTown mikawa_castle;  // in the eastern area
extern const CastleTown ise_castle;     // in the forest

// The numbers typed at the town menu. Every answer but `leave` comes back to the menu.
namespace town_choice {
inline constexpr Number inn = 1;
inline constexpr Number arms = 2;
inline constexpr Number guild = 3;
inline constexpr Number leave = 4;
}  // namespace town_choice

// Restores the hit points to the maximum, whatever they were.
inline constexpr Number inn_price = 10;

// The inn's and the shops' only test of the gold.
inline bool can_pay(const Hero& hero, Number price) {
  return hero.gold > price - 1;
}

// The town menu loop: inn, arms shop and guild until the answer 4, which leaves with the hero
// one row above the square. A step of the calling pass, which goes on with its next step.
void visit_castle_town(Game& game, console::Console& con, const CastleTown& town);

// Lists the town's arms, reads one number and makes at most one purchase.
void visit_arms_shop(Game& game, console::Console& con, const CastleTown& town);

}  // namespace game
