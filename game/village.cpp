#include "game/village.h"

#include <array>

#include "game/map_pass.h"
#include "game/village_scenes.h"

namespace game {

namespace {

// clang-format off
// Drawn in green; the gap of row 20 (columns 19-21) is the gate.
constexpr MapPicture village_map{{
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  1
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  2
    "TTTTTTTTTTTTTTTTTTTTTTTTT    TTTTTTTTTTT",  //  3
    "TTTTTTTTTTTTTTTTTTTTTTTT      TTTTTTTTTT",  //  4
    "TTTTTTTTTTTTTTTTTTTTTT          TTTTTTTT",  //  5
    "TTTTTTTTTTTTTTTTTTTTTT          TTTTTTTT",  //  6
    "TTTTTTTTTTTTTTTTTTTTTT          TTTTTTTT",  //  7
    "TTTTTTTTTTTTTTTTTTTTTTTTT       TTTTTTTT",  //  8
    "TTTTTTTTTTTTTTTTTTTTTTTTT       TTTTTTTT",  //  9
    "TTTTTTTTTTTTTTTTTTTTTTTTT       TTTTTTTT",  // 10
    "TTTTTTTTTTTTTTTTTTTTTTTTT       TTTTTTTT",  // 11
    "TTTTTT                          TTTTTTTT",  // 12
    "TTTTTT                          TTTTTTTT",  // 13
    "TTTTTTTTT    TTTTTTTTTTTT       TTTTTTTT",  // 14
    "TTTT                                TTTT",  // 15
    "TTTT                                TTTT",  // 16
    "TTTT                                TTTT",  // 17
    "TTTT                                TTTT",  // 18
    "TTTTTTTTTTTTTTTT       TTTTTTTTTTTTTTTTT",  // 19
    "TTTTTTTTTTTTTTTT--   --TTTTTTTTTTTTTTTTT",  // 20
}, console::colour::green};
// clang-format on
static_assert(rows_are_full_width(village_map));

// The house in brown at the top of the clearing, and the elder in blue on his square.
constexpr std::array<Overlay, 3> village_overlays{{
    {3, console::colour::brown, 3, 26, "____"},
    {4, console::colour::brown, 4, 25, "/##O#\\"},
    {6, console::colour::blue, elder_square.row, elder_square.column, hero_glyph},
}};

}  // namespace

constexpr MapPlace village_place{
    .picture = &village_map,
    .overlays = village_overlays,
    // The village never recomputes the totals: its status line shows them as last computed.
    .recomputes_totals = false,
    // Nor does it clear the enemy slots or touch the encounter roll; it has no fights.
    .clears_enemy_slots = false,
    .roll_size = 0,
    .encounters = {},
    .erase_step = 318,
    .draw_step = 325,
    .crossing_column = std::nullopt,
};

Entry village_loop(Game& game, console::Console& con) {
  Hero& hero = game.hero;
  WorldState& world = game.world;

  run_map_frame(game, con, village_place);

  // The gate looks at the row alone: once the elder has healed the hero, any step below row 20
  // leaves, at any column. Before that he may walk down to row 30 and stays in the village.
  if (hero.row > village_gate.row && world.elder_scene_done == 1) {
    world.subarea = subarea::none;
    hero.row = gate_exit.row;
    hero.column = gate_exit.column;
    // The area is kept: a village entered from the eastern area leads back there.
    return Entry::kForestPass;
  }
  if (hero_on(hero, elder_square) && world.elder_scene_done == 0) elder_scene(game, con);
  // The end test runs on every pass, fight or no fight.
  if (hero.hp < 1) defeat_scene(game, con);
  return Entry::kVillageLoop;
}

}  // namespace game
