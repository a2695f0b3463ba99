#include "game/cave.h"

#include <string_view>

#include "game/item_slots.h"

namespace game {

namespace {

// clang-format off
// Drawn in brown, marks included. Only the "O" (the exit) and the "@" at (18,12) and (5,6) (the
// finds) act; the "@" at (8,37), (14,9) and (18,37) are scenery.
constexpr MapPicture cave_map{{
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  1
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  2
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  3
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  4
    "TTTT @   TTTTTTTT               TTTTTTTT",  //  5
    "TTTT     TTTTTTTT O             TTTTTTTT",  //  6
    "TTTTTTT  TTTTTTTTTTTTTTTTTTTT   TTT  TTT",  //  7
    "TTTTTTT    TTTTTTTTTTTTTTTTTT   TTT @TTT",  //  8
    "TTTTTTT    TTTTTTTTTTTTTTTTTT   TTT  TTT",  //  9
    "TTTTTTTTT             TTTTTTT   TTT  TTT",  // 10
    "TTTTTTTTT             TTTTTTT        TTT",  // 11
    "TTTTTTTTT  TTTTTTTTT  TTTTTTT   TTTTTTTT",  // 12
    "TTTTTTT    TTTTTTTTT  TTTTTTT   TTTTTTTT",  // 13
    "TTTTTTT @  TTTTTTTTT  TTTTTTT   TTTTTTTT",  // 14
    "TTTTTTTTTTTTTTTTTTTT            TTTTTTTT",  // 15
    "TTTTTTTTTTTTTTT                 TTTTTTTT",  // 16
    "TTTTTTTTTT          TTTTTTTTTT        TT",  // 17
    "TTTTTTTTTT @      TTTTTTTTTTTT      @ TT",  // 18
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  // 19
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  // 20
}, console::colour::brown};
// clang-format on
static_assert(rows_are_full_width(cave_map));

}  // namespace

constexpr std::array<Encounter, 4> cave_encounters{{
    {29, {"GIANT RAT", 12, 5, 2}, EnemyStats{"GIANT RAT", 12, 5, 2}, 10, 4},
    {28, {"GIANT RAT", 12, 5, 2}, std::nullopt, 5, 2},
    {27, {"GIANT CENTEPEDE", 14, 7, 3}, std::nullopt, 7, 6},
    {26, {"GIANT CENTEPEDE", 14, 7, 3}, EnemyStats{"GIANT CENTEPEDE", 14, 7, 3}, 14, 12},
}};

constexpr MapPlace cave_place{
    .picture = &cave_map,
    .overlays = {},
    .recomputes_totals = true,
    .clears_enemy_slots = true,
    // 4 of 50 rolls fight.
    .roll_size = 50,
    .encounters = cave_encounters,
    .erase_step = 155,
    .draw_step = 164,
    .crossing_column = std::nullopt,  // no edges at all
};

// What the finds show on row 25.
constexpr std::string_view medicine_message = "YOU FOUND A MEDICINE!";
constexpr std::string_view password_message = "YOU FOUND THE PASSWORD!";

namespace {

// The finds print on row 25, below the status line.
constexpr console::FixedRow kFindRow = 25;

// Shows the find's message and stores the item; the find counts as made only once a slot took
// it. With every slot full the message still shows, but the find stays where it is until the
// hero comes back with a free slot. The message stays until the screen is cleared, and a
// shorter one covers only its own columns.
void make_find(Game& game, console::Console& con, std::string_view message, std::string_view item,
               Number& found) {
  con.locate(kFindRow);
  con.print(message);
  store_item(game, item);
  if (game.input.item_stored == 1) found = 1;
}

}  // namespace

Entry cave_loop(Game& game, console::Console& con) {
  const Hero& hero = game.hero;
  WorldState& world = game.world;

  run_map_frame(game, con, cave_place);

  if (hero_on(hero, cave_exit)) {
    // The cell and the area stay: the forest pass that follows shows the hero beside the mouth,
    // and its end leads back to the area the cave was entered from.
    world.subarea = subarea::none;
    return Entry::kForestPass;
  }
  // A move onto a find that starts a fight makes the find after the battle, in the same pass.
  if (hero_on(hero, cave_medicine_square) && world.cave_medicine_taken == 0) {
    make_find(game, con, medicine_message, "MEDICINE", world.cave_medicine_taken);
  }
  // What the elder sent the hero for, yet nothing ever reads it: an item like any other.
  if (hero_on(hero, password_square) && world.password_found == 0) {
    make_find(game, con, password_message, "PASSWORD", world.password_found);
  }
  return Entry::kCaveLoop;
}

}  // namespace game
