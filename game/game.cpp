#include "game/game.h"

#include "game/cave.h"
#include "game/eastern_area.h"
#include "game/forest.h"
#include "game/map_pass.h"
#include "game/village.h"

namespace game {

// The first pass is the forest's; its end enters the village, where play begins. A move key
// already waiting moves the hero in the forest there, and its roll can start a fight.
const Game starting_state{
    .hero =
        {
            .name = "DARVIK",
            .row = 15,
            .column = 20,
            .hp = 25,
            .max_hp = 25,
            .power = 3,
            .defence = 1,
            .level = 1,
            .star_points = 10,
            .max_star_points = 10,
            .weapon = {"SWORD", 10},
            .armour = {"NINJA GARB", 7},
            .helmet = {"", 0},
            .gold = 50,
            .exp_needed = 20,
            .items = {},  // every slot free
        },
    .world = {.area = area::forest, .subarea = subarea::village},
    .battle = {},
    .input = {},
};

namespace {

// Runs one entry and names the one that follows.
Entry run_entry(Game& game, console::Console& con, Entry entry) {
  switch (entry) {
    case Entry::kDispatchArea:
      return dispatch_area(game);
    case Entry::kDispatchSubarea:
      return dispatch_subarea(game);
    case Entry::kForestPass:
      return forest_pass(game, con);
    case Entry::kEasternPass:
      return eastern_pass(game, con);
    case Entry::kCaveLoop:
      return cave_loop(game, con);
    case Entry::kVillageLoop:
      return village_loop(game, con);
  }
  return Entry::kDispatchArea;
}

}  // namespace

void set_starting_state(Game& game) {
  game = starting_state;
  recompute_totals(game.hero);  // 13 and 8
}

void begin_game(Game& game, console::Console& con) {
  // The only seeding: every roll of the game comes from this one sequence.
  con.seed_random(con.time_of_day());
  con.screen_mode();
  set_starting_state(game);
  run_from(game, con, Entry::kDispatchArea);
}

void start_new_game(console::Console& con) {
  Game game;
  begin_game(game, con);
}

void run_from(Game& game, console::Console& con, Entry entry) {
  for (;;) entry = run_entry(game, con, entry);
}

Entry dispatch_area(const Game& game) {
  if (game.world.area == area::forest) return Entry::kForestPass;
  if (game.world.area == area::eastern_area) return Entry::kEasternPass;
  // No step sets another area; the forest, the hub, is the safe place to go on.
  return Entry::kForestPass;
}

Entry dispatch_subarea(const Game& game) {
  if (game.world.subarea == subarea::village) return Entry::kVillageLoop;
  if (game.world.subarea == subarea::cave) return Entry::kCaveLoop;
  return Entry::kDispatchArea;
}

}  // namespace game
