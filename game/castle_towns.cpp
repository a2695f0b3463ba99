#include "game/castle_towns.h"

#include <array>
#include <string>

#include "game/guild.h"

namespace game {

namespace {

// clang-format off
// Each line: number and ")" in columns 1-2, the name from 3, the slot's mark in 16, the value
// from 17, "$" in 21 and the price from 22.
constexpr std::array<ArmsOffer, 8> mikawa_arms{{
    {1, "1)NINJATO      !16  $210",  &Hero::weapon, "NINJATO",      16,  210},
    {2, "2)LIGHT MAIL   O16  $320",  &Hero::armour, "LIGHT MAIL",   16,  320},
    {3, "3)KURAGUAMA    !22  $380",  &Hero::weapon, "KURAGUAMA",    22,  380},
    {4, "4)STEEL HELMET ^10  $380",  &Hero::helmet, "STEEL HELMET", 10,  380},
    {5, "5)GREAT SWORD  !29  $600",  &Hero::weapon, "GREAT SWORD",  29,  600},
    {6, "6)STEEL BLADE  !32  $940",  &Hero::weapon, "STEEL BLADE",  32,  940},
    {7, "7)CHAIN MAIL   O22  $960",  &Hero::armour, "CHAIN MAIL",   22,  960},
    {8, "8)GREAT HELMET ^20  $1040", &Hero::helmet, "GREAT HELMET", 20, 1040},
}};

constexpr std::array<ArmsOffer, 9> ise_arms{{
    {1, "1)NINJA GARB   O7   $32",   &Hero::armour, "NINJA GARB",    7,   32},
    {2, "2)HELMET       ^4   $50",   &Hero::helmet, "HELMET",        4,   50},
    {3, "3)HARD HAT     ^5   $95",   &Hero::helmet, "HARD HAT",      5,   95},
    {4, "4)SWORD        !10  $100",  &Hero::weapon, "SWORD",        10,  100},
    {5, "5)MACE         !13  $150",  &Hero::weapon, "MACE",         13,  150},
    {6, "6)NINJATO      !16  $210",  &Hero::weapon, "NINJATO",      16,  210},
    {7, "7)LIGHT MAIL   O16  $320",  &Hero::armour, "LIGHT MAIL",   16,  320},
    {8, "8)KURAGUAMA    !22  $380",  &Hero::weapon, "KURAGUAMA",    22,  380},
    {9, "9)STEEL HELMET ^10  $380",  &Hero::helmet, "STEEL HELMET", 10,  380},
}};
// clang-format on

// Listed in menu-number order, each number once, so one answer buys at most one offer.
template <std::size_t N>
constexpr bool numbered_in_order(const std::array<ArmsOffer, N>& offers) {
  for (std::size_t i = 0; i < N; ++i) {
    if (offers[i].number != static_cast<Number>(i + 1)) return false;
  }
  return true;
}
static_assert(numbered_in_order(mikawa_arms) && numbered_in_order(ise_arms));

}  // namespace

// The answer is typed from column 47 of row 2.
constexpr std::string_view town_menu = "1)INN 10$     2)ARMS     3)GUILD     4)LEAVE";

const CastleTown mikawa_castle{"MIKAWA CASTLE", area::eastern_area, {17, 39}, mikawa_arms};
const CastleTown ise_castle{"ISE CASTLE", area::forest, {19, 33}, ise_arms};

void visit_castle_town(Game& game, console::Console& con, const CastleTown& town) {
  Hero& hero = game.hero;
  Number& choice = game.input.menu_choice;
  // No colour is set: every caller leaves 15 current. Each answer starts on a cleared screen.
  for (;;) {
    con.clear_screen();
    // The name stands at the next print zone: column 15 for any gold of up to six digits.
    con.print("GOLD-", hero.gold, console::zone, town.name);
    // Move keys pressed while walking onto the square are already waiting: they are typed here.
    choice = con.input_number(town_menu);
    // The inn looks at the gold alone: at full hit points it still takes its price.
    if (choice == town_choice::inn && can_pay(hero, inn_price)) {
      hero.hp = hero.max_hp;
      hero.gold -= inn_price;
    }
    if (choice == town_choice::arms) visit_arms_shop(game, con, town);
    if (choice == town_choice::guild) visit_guild(game, con);
    if (choice == town_choice::leave) break;
  }
  // One row above the square, so the next pass does not open the town again. That pass redraws
  // only the picture and the status line (recomputing the totals of new gear), so the end of the
  // menu line stays right of the picture.
  hero.row -= 1;
}

void visit_arms_shop(Game& game, console::Console& con, const CastleTown& town) {
  Hero& hero = game.hero;
  for (const ArmsOffer& offer : town.arms) con.print(offer.text);
  // 4 here is an offer like the others, not the way out.
  const Number choice = game.input.item_choice = con.input_number("BUY WHAT-");
  for (const ArmsOffer& offer : town.arms) {
    if (offer.number == choice && can_pay(hero, offer.price)) {
      hero.gold -= offer.price;
      // Nothing is compared with what the hero wears: the same or a weaker piece is bought at
      // full price, and nothing is refunded.
      hero.*offer.slot = {std::string(offer.name), offer.value};
    }
  }
  // Nothing is printed for a purchase or a refusal; the next header shows the gold.
}

}  // namespace game
