#include "game/village_scenes.h"

#include <array>
#include <string_view>

#include "game/battle.h"
#include "game/item_slots.h"

namespace game {

namespace {

using console::Console;

// Every line of the scenes starts at column 1 of its row.
constexpr std::array<console::FixedRow, 4> kStoryRows{25, 26, 27, 28};
constexpr Number kStoryPauseSeconds = 3;

// The elder's first line, with the hero's name between its two parts, and the other three.
constexpr std::array<std::string_view, 2> elder_first_line{{
    "ELDER: ",
    ", YOU HAVE LEARNED WELL. BUT YOU HAVE MUCH LEFT TO LEARN.",
}};
constexpr std::array<std::string_view, 3> elder_lines{{
    "       BUT NOW VOR KAGRIMON HAS RISEN FORCES AGAINST US. YOU MUST FLEE AND",
    "       GOTO THE CAVE IN THE NORTH TO GET THE PASSWORD TO TRAIN AGAINST VOR.",
    "       ITS TOO LATE! HURRY, VOR'S FORCES HAVE ALREADY ARRIVED! GO NOW!     ",
}};

constexpr std::array<std::string_view, 4> defeat_lines{{
    "TOP NINJA: LETS FINISH HIM OFF.......",
    "VOR NINJA: WAIT, MURTEK BELNO HAS REBELED AGAINST KAGRIMON.",
    "TOP NINJA: HE DID DID HE. WE BETTER LEAVE THIS IGA FOR LATER.....",
    "ELDER: I WILL HEAL YOU ONE LAST TIME. YOUR ON YOUR OWN NOW. GET THE PASSWORD!",
}};

const std::array<EnemySlot, 3> ambush_enemies{{
    {"TOP NINJA", 55, 18, 12},
    {"ASSASIN", 40, 15, 8},
    {"ASSASIN", 40, 15, 8},
}};

// The heal gives exactly this, whatever max hp has grown to.
constexpr Number kHealedHp = 25;

// The one scripted fight. It sets no rewards: a won ambush pays what the last random encounter
// set, 0 and 0 when there was none. Won or fled, the hero still stands on the elder's square, so
// unless the next key moves him the scene and this fight come again.
void village_ambush(Game& game, Console& con) {
  game.battle.enemies = ambush_enemies;
  run_battle(game, con);
}

}  // namespace

void elder_scene(Game& game, Console& con) {
  // Nothing here takes a key: the keys that end the pauses wait for the ambush's first entry.
  con.locate(kStoryRows[0]);
  con.print(elder_first_line[0], game.hero.name, elder_first_line[1]);
  con.pause(kStoryPauseSeconds);
  for (std::size_t line = 0; line < elder_lines.size(); ++line) {
    con.locate(kStoryRows[line + 1]);
    con.print(elder_lines[line]);
    if (line + 1 < elder_lines.size()) {
      con.pause(kStoryPauseSeconds);
    } else {
      con.wait_key();
    }
  }
  village_ambush(game, con);
}

void defeat_scene(Game& game, Console& con) {
  for (std::size_t line = 0; line < defeat_lines.size(); ++line) {
    con.locate(kStoryRows[line]);
    con.print(defeat_lines[line]);
    con.pause(kStoryPauseSeconds);
  }
  // The first heal finds every slot empty and fills slots 1 and 2; a later one fills the lowest
  // free slots and replaces nothing the hero holds.
  store_item(game, "MEDICINE");
  store_item(game, "MEDICINE");
  game.world.elder_scene_done = 1;
  game.hero.hp = kHealedHp;
  con.clear_screen();
}

}  // namespace game
