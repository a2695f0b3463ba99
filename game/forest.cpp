#include "game/forest.h"

#include "game/castle_towns.h"
#include "game/village.h"

namespace game {

namespace {

// clang-format off
// Drawn in brown. The "/" cells at (18,40), (19,39) and (20,38) are scenery like the trees.
constexpr MapPicture forest_map{{
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  1
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  2
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  3
    "TTTTTTTTTTTTTTTTT        TTTTTTTTTTTTTTT",  //  4
    "TTTTTT                          TTTTTTTT",  //  5
    "TTTTTT                          TTTTTTTT",  //  6
    "TTTTTT     TTTTTTTTTTT          TTTTTTTT",  //  7
    "TTTTTT     TTTTTTTTTTTTTT       TTTTTTTT",  //  8
    "TTTTTT     TTTTTTTTTTTTTT       TTTTTTTT",  //  9
    "TTTTTT     TTTTTTTTTTTTTT       TTTTTTTT",  // 10
    "TTTTTT       TTTTTTTTTTTT       TTTTTTTT",  // 11
    "TTTTTT   @   TTTTTTTTTTTT       TTTTTT  ",  // 12
    "TTTTTT       TTTTTTTTTTTT       TTT     ",  // 13
    "TTTTTTTTTTTTTTTTTTTTTTTTT               ",  // 14
    "TTTTTTTTTTTTTTTT                        ",  // 15
    "TTTTTTTTTTTTTTT                         ",  // 16
    "TTTTTTTTTTTTTT                          ",  // 17
    "TTTTTTTTTTTTT                          /",  // 18
    "TTTTTTTTTTTT                    #     / ",  // 19
    "TTTTTTTTTTT                          /  ",  // 20
}, console::colour::brown};
// clang-format on
static_assert(rows_are_full_width(forest_map));

// The cave mouth, drawn over the blank of its square in the picture's colour.
constexpr std::array<Overlay, 1> forest_overlays{
    {{6, console::colour::brown, cave_mouth.row, cave_mouth.column, "O"}}};

}  // namespace

// The second BUSHWACKER of roll 29 has defence 4, not 3. No row for 26: 3 of 60 rolls fight.
constexpr std::array<Encounter, 3> forest_encounters{{
    {29, {"BUSHWACKER", 20, 10, 3}, EnemyStats{"BUSHWACKER", 20, 10, 4}, 10, 4},
    {28, {"BUSHWACKER", 20, 10, 3}, std::nullopt, 5, 2},
    {27, {"ARMED BANDIT", 40, 25, 7}, std::nullopt, 7, 5},
}};

constexpr MapPlace forest_place{
    .picture = &forest_map,
    .overlays = forest_overlays,
    .recomputes_totals = true,
    .clears_enemy_slots = true,
    .roll_size = 60,
    .encounters = forest_encounters,
    .erase_step = 214,
    .draw_step = 223,
    // The east edge lies on the screen: the glyph is drawn at column 41 before the crossing.
    .crossing_column = std::nullopt,
};

Entry forest_pass(Game& game, console::Console& con) {
  Hero& hero = game.hero;
  WorldState& world = game.world;

  run_map_frame(game, con, forest_place);

  // The only edge: walking off the west, north or south side just leaves the screen.
  if (hero.column > 40) {
    // The glyph just drawn at column 41 stays: no erase ever comes back to that cell.
    hero.column = 1;
    world.area = area::eastern_area;
    return Entry::kEasternPass;
  }
  return forest_squares(game, con, ise_castle);
}

Entry forest_squares(Game& game, console::Console& con, const CastleTown& town) {
  Hero& hero = game.hero;
  WorldState& world = game.world;
  if (hero_on(hero, village_entrance)) {
    // One more forest pass, drawn at the gate's cell; its end enters the village. The area
    // stays: a village entered from the eastern area leads back there, through one forest pass.
    world.subarea = subarea::village;
    hero.row = village_gate.row;
    hero.column = village_gate.column;
    return Entry::kForestPass;
  }
  // Only marks the sub-area; the town test below still runs, and the end of the pass enters.
  if (hero_on(hero, cave_mouth)) world.subarea = subarea::cave;
  if (hero_on(hero, town.square)) visit_castle_town(game, con, town);
  return Entry::kDispatchSubarea;
}

}  // namespace game
