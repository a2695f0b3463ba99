// One game played from its start: the elder, the lost ambush and the heal, the forest's fights
// for gold, ISE CASTLE's arms shop, inn and guild, the way out, and the guild's MEDICINE used in
// the next battle.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "console/headless.h"
#include "game/game.h"
#include "tests/world_support.h"

namespace {

using namespace world_test;

// The clock's time of day, and so the seed, that this game is played with.
constexpr double kTime = 99;

// A round of FIGHT against slot `target`; then `pauses` one-second pauses run out, the hero's
// blow's and one for each enemy that strikes back.
std::string fight(int target, int pauses) {
  return "1 Enter " + std::to_string(target) + " Enter " + times(pauses, "wait");
}
// A round of ITEMS using slot `slot`, then the enemies' pauses.
std::string use_item(int slot, int pauses) {
  return "2 Enter " + std::to_string(slot) + " Enter " + times(pauses, "wait");
}
// The wait after the victory line, and after the level-up line.
const std::string kWon = "Shift ";
const std::string kLevelUp = "Shift ";

// The parts of a script, one after another.
std::string script(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& part : parts) out += part + " ";
  return out;
}

// From the start to the step onto ISE CASTLE's square, with 68 gold.
const std::string kToTheSquare = script({
    "none",                           // the first forest pass takes no key
    times(9, "8") + times(8, "6"),    // onto the elder's square
    "wait wait wait Shift",           // the elder's four lines
    "3 Enter wait wait wait",         // the ambush: no command; a critical hit among the blows
    times(4, "wait"),                 // the defeat scene's four lines, and the heal
    times(15, "2") + times(16, "6"),  // down through the gate, out at (11,10), east on row 11
    // Two BUSHWACKER: 4 gold.
    fight(1, 3) + fight(1, 2) + fight(2, 2) + fight(2, 2) + fight(2, 1) + kWon,
    times(4, "6") + times(7, "2"),  // to (18,30)
    // Two more, a MEDICINE from the heal used on the way: 4 gold and the second level.
    fight(1, 3) + fight(1, 2) + fight(2, 2) + use_item(1, 1) + fight(2, 1) + kWon + kLevelUp,
    times(3, "6"),  // (18,33), right above the square
    // Back and forth beside it: three single BUSHWACKER, 2 gold each...
    times(3, "4 6") + fight(1, 2) + fight(1, 1) + kWon,  // the first
    times(5, "4 6") + fight(1, 2) + fight(1, 1) + kWon,  // the second
    "4 6 4 " + fight(1, 2) + fight(1, 1) + kWon,         // the third, at (18,32)
    // ... and two together, with the other MEDICINE: 4 gold.
    times(14, "6 4") + fight(1, 3) + fight(1, 2) + fight(2, 2) + use_item(2, 1) + fight(2, 1) +
        kWon,
    "6",  // back to (18,33)
    "2",  // onto the square
});

// The "2" pressed while the hero walks onto the square (typed ahead at the end of the walk)
// becomes the menu's first digit: the arms shop, where a HELMET is bought; then the inn, a
// MEDICINE from the guild, and away.
const std::string kInTheTown = "Enter 2 Enter 1 Enter 3 Enter 1 Enter 4 Enter ";

// The next battle, a single BUSHWACKER: a round without a command, in which its critical hit
// takes 20, then the MEDICINE, then two blows win it.
const std::string kNextBattleToTheItem = "4 3 Enter wait 2 Enter ";
const std::string kNextBattleToTheEnd = "1 Enter wait " + fight(1, 2) + fight(1, 1) + kWon;

TEST(WorldTownsRun, FromTheStartThroughTheHealToIseCastleAndTheNextBattle) {
  const Milestone road[] = {
      // Onto the square: the typed-ahead "2" already stands in the menu's answer.
      {"onto ISE CASTLE's square", kToTheSquare + "+2", "stopped at number entry",
       lines_from({}, 1,
                  {"GOLD- 68      ISE CASTLE", "1)INN 10$     2)ARMS     3)GUILD     4)LEAVE? 2"})
           .text(),
       [](const console::HeadlessRun&, const game::Game& game) {
         EXPECT_EQ(game.world.elder_scene_done, 1);
         EXPECT_EQ(game.hero.row, 19);
         EXPECT_EQ(game.hero.column, 33);
         EXPECT_EQ(game.hero.hp, 27);
         EXPECT_EQ(game.hero.max_hp, 28);
         EXPECT_EQ(game.hero.items, (std::array<std::string, 5>{}));
       }},
      // Left one row above the square. The next pass draws the picture and the status line with
      // the new totals: defence 2 + NINJA GARB 7 + HELMET 4. Row 2 keeps the menu line's end.
      {"out of the town", kInTheTown, "stopped at key poll",
       forest_screen()
           .put(2, 41, "EAVE? 4")
           .put(21, 1, status_line("28 / 28", "14", "13", "11 / 11", "2"))
           .glyph(18, 33)
           .text(),
       [](const console::HeadlessRun&, const game::Game& game) {
         EXPECT_EQ(game.hero.row, 18);
         EXPECT_EQ(game.hero.column, 33);
         EXPECT_EQ(game.hero.gold, 0);
         EXPECT_EQ(game.hero.helmet, (game::Gear{"HELMET", 4}));
         // The guild's MEDICINE went into slot 1, which a battle had freed.
         EXPECT_EQ(game.hero.items, (std::array<std::string, 5>{"MEDICINE", "", "", "", ""}));
         EXPECT_EQ(game.world.subarea, 0);
       }},
      // The next battle's item list offers it.
      {"the next battle's items", kNextBattleToTheItem, "stopped at number entry",
       battle_screen(
           "DARVIK   8 / 28    11 / 11", {"BUSHWACKER 20"},
           {"1)FIGHT 2)ITEMS 3)MAGIC 4)FLEE2", "1)MEDICINE  2)  3)  4)  5)", "USE WHICH-?"})
           .text()},
      // Healed from 8 up to the maximum, then struck once for 1 (defence 13 against attack 10).
      // The enemy's line as the last round began stays beside the forest.
      {"the next battle won", kNextBattleToTheEnd, "stopped at key poll",
       forest_screen()
           .put(1, 50, "BUSHWACKER 9")
           .put(21, 1, status_line("26 / 28", "14", "13", "11 / 11", "2"))
           .glyph(18, 32)
           .text(),
       [](const console::HeadlessRun&, const game::Game& game) {
         EXPECT_EQ(game.hero.hp, 26);
         EXPECT_EQ(game.hero.items, (std::array<std::string, 5>{}));
         EXPECT_EQ(game.hero.gold, 2);
         EXPECT_EQ(game.hero.row, 18);
         EXPECT_EQ(game.hero.column, 32);
       }},
  };
  play_road(road, kTime);
}

}  // namespace
