// The battle of the hero against up to three enemies, called by the encounter step of the
// forest, eastern and cave passes and by the village's ambush.
#pragma once

#include <string_view>

#include "console/console.h"
#include "game/state.h"

namespace game {

// The numbers typed at the command menu. Nothing handles MAGIC: it uses the turn like any number
// that names no command.
namespace command {
inline constexpr Number fight = 1;
inline constexpr Number items = 2;
inline constexpr Number magic = 3;
inline constexpr Number flee = 4;
}  // namespace command

// The prompts of the command menu and of the question that ITEMS asks.
extern const std::string_view command_menu;
extern const std::string_view item_question;

// Plays rounds until the hero wins, flees or is beaten, and returns; a defeat after the elder's
// heal ends the program instead. The caller fills the enemy slots (and, for a random encounter,
// the rewards) first. Every way out leaves the colour at 15 and the cursor at column 1; the
// shared encounter_roll / target_choice value holds the winning target after a victory, 0 after
// a flight or a smoke bomb, and after a defeat what the round before it left there.
void run_battle(Game& game, console::Console& con);

}  // namespace game
