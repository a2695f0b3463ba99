#include "game/eastern_area.h"

#include "game/castle_towns.h"
#include "game/forest.h"
#include "game/village.h"

namespace game {

namespace {

// clang-format off
// Drawn in brown. Only the "#" of row 17 acts; the "==O==" of row 2 and the lines are scenery.
// The blanks at the ends of rows 12-19 are part of the rows: drawing paints those cells too.
constexpr MapPicture eastern_map{{
    "TTTTTTTTTTTTTTTTTTTTTTT     TTTTTTTTTTTT",  //  1
    "TTTTTTTTT       TTTTTTT==O==TTTTTTTTTTTT",  //  2
    "TTTTTTT                         TTTTTTTT",  //  3
    "TTTT                             TTTTTTT",  //  4
    "TTTT        /-------\\             TTTTTT",  //  5
    "TTT        |         \\            TTTTTT",  //  6
    "TTT        |          \\            TTTTT",  //  7
    "TT         |           |           TTTTT",  //  8
    "TT         |           |            TTTT",  //  9
    "T          |           |            TTTT",  // 10
    "T          |           |             TTT",  // 11
    "           |           \\                ",  // 12
    "           |            \\               ",  // 13
    "          /              \\              ",  // 14
    "         /                \\             ",  // 15
    " /------/                  \\            ",  // 16
    "/                           |         # ",  // 17
    "                            |           ",  // 18
    "                             \\____      ",  // 19
    "                                  \\_____",  // 20
}, console::colour::brown};
// clang-format on
static_assert(rows_are_full_width(eastern_map));

}  // namespace

// Rows 29 and 28 are the forest's; 27 and 26 are this area's own. 4 of 60 rolls fight.
constexpr std::array<Encounter, 4> eastern_encounters{{
    {29, {"BUSHWACKER", 20, 10, 3}, EnemyStats{"BUSHWACKER", 20, 10, 4}, 10, 4},
    {28, {"BUSHWACKER", 20, 10, 3}, std::nullopt, 5, 2},
    {27, {"SOSHU RAPA", 25, 15, 5}, std::nullopt, 7, 12},
    {26, {"SOSHU RAPA", 25, 15, 5}, EnemyStats{"SOSHU RAPA", 25, 15, 5}, 14, 24},
}};

constexpr MapPlace eastern_place{
    .picture = &eastern_map,
    .overlays = {},
    .recomputes_totals = true,
    .clears_enemy_slots = true,
    .roll_size = 60,
    .encounters = eastern_encounters,
    .erase_step = 50,
    .draw_step = 59,
    // A "4" at column 1 crosses to the forest without an error report: the hero next shows at
    // the forest's column 40.
    .crossing_column = 0,
};

Entry eastern_pass(Game& game, console::Console& con) {
  Hero& hero = game.hero;
  WorldState& world = game.world;

  run_map_frame(game, con, eastern_place);

  // The only edge: walking off the north, east or south side just leaves the picture, or the
  // screen. The move's fight, if any, has come before the crossing.
  if (hero.column < 1) {
    hero.column = 40;
    world.area = area::forest;
    return Entry::kForestPass;
  }
  // The forest's village entrance and cave mouth, on the same squares and with the same effects,
  // although this picture shows nothing there. The area stays 2: one forest pass at the gate's
  // cell, the village, and on leaving it one forest pass more before this area again.
  return forest_squares(game, con, mikawa_castle);
}

}  // namespace game
