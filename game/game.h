// The game from its start: seeds the random source, selects the screen, sets the starting state
// and runs the passes until the program ends.
#pragma once

#include "console/console.h"
#include "game/state.h"

namespace game {

// Never returns normally: the program ends by console::ProgramExit (or, headless, when the
// script runs out).
void start_new_game(console::Console& con);

// The same on a game the caller owns, so the state can be read once the run has stopped.
void begin_game(Game& game, console::Console& con);

// Hero DARVIK at (15,20) in the forest with the village as sub-area, his starting gear and
// numbers; every other field 0 or the empty text.
extern const Game starting_state;

// Makes the game the starting state, with the attack and defence totals computed from its gear.
void set_starting_state(Game& game);

// The places where control can go on. A pass never returns into the pass before it: each entry
// runs once and names the entry that follows, and run_from runs them one after another, so a
// long game grows no stack. Only run_battle and show_status_screen are called and return, and
// neither calls the other (neither knows the maps), so at most one call is open at a time.
enum class Entry {
  kDispatchArea,
  kDispatchSubarea,
  kForestPass,
  kEasternPass,
  kCaveLoop,
  kVillageLoop,
};

// Runs the chain of passes from `entry` on the state as it stands, until the program ends.
[[noreturn]] void run_from(Game& game, console::Console& con, Entry entry);

// The pass of the current area: the forest for area 1, the eastern area for 2.
Entry dispatch_area(const Game& game);
// The village for sub-area 1, the cave for 2, otherwise the area dispatcher.
Entry dispatch_subarea(const Game& game);

}  // namespace game
