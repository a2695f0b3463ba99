#include "game/village_scenes.h"

#include <array>
#include <string_view>

#include "game/battle.h"

namespace game {

namespace {

using console::Console;

// Every line of the scenes starts at column 1 of its row.
constexpr std::array<console::FixedRow, 4> kStoryRows{25, 26, 27, 28};
constexpr Number kStoryPauseSeconds = 3;

// The elder's second to fourth lines; the first carries the hero's name.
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
  con.print("ELDER: ", game.hero.name, ", YOU HAVE LEARNED WELL. BUT YOU HAVE MUCH LEFT TO LEARN.");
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
  // Whatever slots 1 and 2 held is lost.
  game.hero.items[0] = "MEDICINE";
  game.hero.items[1] = "MEDICINE";
  game.world.elder_scene_done = 1;
  game.hero.hp = kHealedHp;
  con.clear_screen();
}

}  // namespace game
