// The frame of a battle round: the battle screen, the defeat test, the command menu, the items,
// the flight, and what every way out of the battle leaves behind.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "console/headless.h"
#include "game/battle.h"
#include "tests/world_support.h"

namespace {

using namespace world_test;
using namespace world_test::battle_fixtures;
using game::EnemySlot;
using Slots = std::array<EnemySlot, 3>;

// Hit points 20 + 20 + 0 make the 40 that the flight cases roll over. Slot 3 stays empty, so it
// prints no line and never strikes. Several tests also compare against this constant afterwards to
// show that nobody was hurt.
const Slots kTwoBushwackers{kBushwacker, kBushwacker4, kNone};

// The empty script makes the run stop at the menu's number entry, so the screen is captured as the
// round first draws it, before an answer or a blow can change it.
TEST(WorldBattleRound, TheBattleScreen) {
  struct Case {
    const char* what;
    Number hp;
    Slots slots;
    // Holds only the hero line and the enemy lines. The menu on row 10 is the same in each case,
    // so the loop adds it.
    ExpectedScreen screen;
  };
  const Case cases[] = {
      {"two BUSHWACKER", 25, kTwoBushwackers,
       ExpectedScreen()
           .put(1, 1, kFullHeroLine)
           .put(1, 50, "BUSHWACKER 20")
           .put(3, 50, "BUSHWACKER 20")},
      {"a beaten slot's row stays clear",
       25,
       {bushwacker_at(-6), kBushwacker4, kNone},
       ExpectedScreen().put(1, 1, kFullHeroLine).put(3, 50, "BUSHWACKER 20")},
      {"the ambush fills slot 3",
       25,
       {EnemySlot{"TOP NINJA", 55, 18, 12}, {"ASSASIN", 40, 15, 8}, {"ASSASIN", 1, 15, 8}},
       ExpectedScreen()
           .put(1, 1, kFullHeroLine)
           .put(1, 50, "TOP NINJA 55")
           .put(3, 50, "ASSASIN 40")
           .put(5, 50, "ASSASIN 1")},
      {"hp exactly 0 shows and fights on",
       0,
       {bushwacker_at(1), bushwacker_at(0), kNone},
       ExpectedScreen().put(1, 1, "DARVIK   0 / 25    10 / 10").put(1, 50, "BUSHWACKER 1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::Game game = battle_game(c.slots);
    game.hero.hp = c.hp;
    console::HeadlessRun run("");
    run.play([&](console::Console& con) {
      // Whatever stood on the screen before, in whatever colour, is cleared.
      con.set_colour(console::colour::red);
      // The old text goes on rows 12 and 30, which no expected screen here uses, so a battle that
      // drew over the screen without clearing it first would fail the text comparison.
      con.locate(12, 1, console::Step{1});
      con.print("OLD TEXT");
      con.locate(30, 60, console::Step{1});
      con.print_open("OLD");
      game::run_battle(game, con);
    });
    EXPECT_EQ(run.ending(), "stopped at number entry");
    // The case is const and put() changes the screen it is called on, so the menu is added to a
    // copy.
    ExpectedScreen expected = c.screen;
    EXPECT_EQ(run.screen_text(), expected.put(10, 1, kMenu).text());
    EXPECT_EQ(run.screen().cursor_row(), 10);
    // The menu is 30 characters long and the cursor waits directly behind it, so typed digits join
    // on without a blank, as in "4)FLEE1".
    EXPECT_EQ(run.screen().cursor_column(), 31);
    EXPECT_EQ(run.row_colours(10), colour_row('f', 30));
  }
  // The hero line takes 28 columns and an enemy line 14 from column 50, each with the trailing
  // blank of its number, all in white.
  game::Game game = battle_game(kTwoBushwackers);
  console::HeadlessRun run("");
  play_battle(run, game, {});
  // Strings count from 0 and columns from 1, so offset 49 is column 50. "BUSHWACKER 20" has 13
  // characters and the blank after the number makes 14. Row 3 has no hero line: 49 + 14 + 17 fills
  // the 80 columns.
  EXPECT_EQ(run.row_colours(1), colour_row('f', 28).replace(49, 14, std::string(14, 'f')));
  EXPECT_EQ(run.row_colours(3), std::string(49, '0') + std::string(14, 'f') + std::string(17, '0'));
}

// The defeat test runs after the battle screen is drawn and before the menu. At -3 the hero and
// enemy lines are therefore on the screen but the menu is not, while at 0 the round goes on to ask
// for a command.
TEST(WorldBattleRound, TheDefeatTestLooksForHpBelowZero) {
  struct Case {
    const char* what;
    Number hp;
    // Decides what a defeat does: 1 ends the program after a key press, 0 returns to the caller.
    // It makes no difference while hp is 0 or more.
    Number elder_scene_done;
    const char* script;
    // Both kinds of defeat finish the run with "exit 0", so the recorded event is what tells a
    // program end from a plain return.
    std::vector<std::string> events;
    std::string ending;
    std::string hero_line;
  };
  const Case cases[] = {
      {"after the heal the game ends under the battle screen",
       -3,
       1,
       "Space",
       {"program end"},
       "exit 0",
       "DARVIK  -3 / 25    10 / 10"},
      {"before the heal the battle returns", -3, 0, "", {}, "exit 0", "DARVIK  -3 / 25    10 / 10"},
      {"hp 0 after the heal fights on",
       0,
       1,
       "",
       {},
       "stopped at number entry",
       "DARVIK   0 / 25    10 / 10"},
      {"hp 0 before the heal fights on",
       0,
       0,
       "",
       {},
       "stopped at number entry",
       "DARVIK   0 / 25    10 / 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::Game game = battle_game(kTwoBushwackers);
    game.hero.hp = c.hp;
    game.world.elder_scene_done = c.elder_scene_done;
    // The encounter roll and the target choice are one stored value under two names. Writing 29
    // through this one lets the check on target_choice() below notice if the round got far enough
    // to overwrite it.
    game.input.encounter_roll() = 29;  // the roll that started the battle
    console::HeadlessRun run(c.script);
    play_battle(run, game, {});
    EXPECT_EQ(run.events(), c.events);
    EXPECT_EQ(run.ending(), c.ending);
    ExpectedScreen expected = ExpectedScreen()
                                  .put(1, 1, c.hero_line)
                                  .put(1, 50, "BUSHWACKER 20")
                                  .put(3, 50, "BUSHWACKER 20");
    // The cases use only -3 and 0, so hp 0 is exactly the set that reaches the menu.
    if (c.hp == 0) expected.put(10, 1, kMenu);
    if (!c.events.empty()) expected.put(30, 1, "Press any key to continue");
    EXPECT_EQ(run.screen_text(), expected.text());
    if (c.hp < 0) {
      // No menu, no blow, no roll: the value that started the battle is still there.
      EXPECT_EQ(game.input.target_choice(), 29);
      EXPECT_EQ(draws_since(run.console(), {}), 0);
      EXPECT_EQ(game.battle.enemies, kTwoBushwackers);
    }
  }
}

// Every answer but FIGHT with 1, 2 or 3, ITEMS with a usable item and a good flight uses the turn
// without a blow: the enemies strike, slot 1 and slot 3 here, and the empty slot 2 draws its roll
// all the same.
TEST(WorldBattleRound, AnswersThatNameNothingLeaveTheTurnToTheEnemies) {
  struct Case {
    const char* script;
    std::string menu_echo;
    // Null and "" differ: null means that the question never appears, "" that it appears and is
    // answered with Enter alone.
    const char* target_echo;  // null: no target question
  };
  // The fractions guard against rounding or cutting off: 2.5 at the menu must not open ITEMS, and
  // 2.5 as a target must not hit slot 2.
  const Case cases[] = {
      {"Enter", "", nullptr},
      {"0 Enter", "0", nullptr},
      {"5 Enter", "5", nullptr},
      {"-1 Enter", "-1", nullptr},
      {"2.5 Enter", "2.5", nullptr},
      {"3 Enter", "3", nullptr},  // MAGIC does nothing
      {"1 Enter Enter", "1", ""},
      {"1 Enter 0 Enter", "1", "0"},
      {"1 Enter 4 Enter", "1", "4"},
      {"1 Enter -1 Enter", "1", "-1"},
      {"1 Enter 2.5 Enter", "1", "2.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const bool fight = c.target_echo != nullptr;
    // One hit roll for each of the three slots, in slot order. Slots 1 and 3 need a plain hit for
    // a known 2 damage; the roll for empty slot 2 is used up without effect, so its value is free.
    std::vector<Draw> draws = {plain_hit(), any_hit(), plain_hit()};
    // FIGHT draws the hero's roll before the enemies', even when the target names no slot. Left
    // out or put at the end, it would shift the later rolls and slots 1 and 3 would no longer be
    // sure of plain hits.
    if (fight) draws.insert(draws.begin(), any_hit());
    const RandomStart start = find_draws(draws);
    const Slots slots{kBushwacker, kNone, kBushwacker4};
    game::Game game = battle_game(slots);
    // Stops in the pause after slot 3's blow.
    console::HeadlessRun run(std::string(c.script) + " wait");
    play_battle(run, game, start);
    EXPECT_EQ(run.ending(), "stopped at pause");
    ExpectedScreen expected = ExpectedScreen()
                                  .put(1, 1, kFullHeroLine)
                                  .put(1, 50, "BUSHWACKER 20")
                                  .put(5, 50, "BUSHWACKER 20")
                                  .put(10, 1, std::string(kMenu) + c.menu_echo);
    // The target question takes row 11 when it is asked, which pushes the enemies' lines from rows
    // 11 and 12 to 12 and 13.
    int row = 11;
    if (fight) expected.put(row++, 1, std::string("WHICH ENEMY  1-3") + c.target_echo);
    expected.put(row, 1, "YOU WERE HIT 2").put(row + 1, 1, "YOU WERE HIT 2");
    EXPECT_EQ(run.screen_text(), expected.text());
    EXPECT_EQ(game.battle.enemies, slots);
    // Two blows of 2 each: 25 - 2 - 2 = 21.
    EXPECT_EQ(game.hero.hp, 21);
    // Three draws without a target question and four with one.
    EXPECT_EQ(draws_since(run.console(), start), static_cast<int>(draws.size()));
  }
}

// With no enemy standing, the round after the item ends in a victory that pays nothing, so the
// hit points are the item's work alone.
TEST(WorldBattleRound, ItemsHealUpToMaxHp) {
  using Items = std::array<std::string, 5>;
  // Two of the same item show that only the chosen slot is emptied and that the others keep their
  // places: using slot 1 leaves the second MEDICINE in slot 2.
  const Items two_medicines{"MEDICINE", "MEDICINE", "", "", ""};
  const char* const two_medicines_list = "1)MEDICINE  2)MEDICINE  3)  4)  5)";
  struct Case {
    const char* what;
    Items items;
    Number hp, max_hp;
    const char* choice;
    std::string list;  // row 11
    Number hp_after;
    Items items_after;
  };
  // MEDICINE gives 30 and BODY HEALER 80, cut off at max hp. With room to spare 10 becomes 40 and
  // 40 becomes 120; at the cap 10 + 30 stops at 25 and 100 + 80 stops at 150. An answer that finds
  // no usable item changes neither hp nor items.
  const Case cases[] = {
      {"MEDICINE from slot 2",
       two_medicines,
       10,
       25,
       "2",
       two_medicines_list,
       25,
       {"MEDICINE", "", "", "", ""}},
      {"MEDICINE at 0",
       two_medicines,
       0,
       25,
       "1",
       two_medicines_list,
       25,
       {"", "MEDICINE", "", "", ""}},
      {"MEDICINE below the cap",
       two_medicines,
       10,
       100,
       "1",
       two_medicines_list,
       40,
       {"", "MEDICINE", "", "", ""}},
      {"BODY HEALER",
       {"", "", "", "BODY HEALER", ""},
       40,
       150,
       "4",
       "1)  2)  3)  4)BODY HEALER  5)",
       120,
       {}},
      {"BODY HEALER at the cap",
       {"BODY HEALER", "", "", "", ""},
       100,
       150,
       "1",
       "1)BODY HEALER  2)  3)  4)  5)",
       150,
       {}},
      {"PASSWORD does nothing",
       {"", "", "PASSWORD", "", ""},
       10,
       25,
       "3",
       "1)  2)  3)PASSWORD  4)  5)",
       10,
       {"", "", "PASSWORD", "", ""}},
      {"an empty slot", two_medicines, 10, 25, "3", two_medicines_list, 10, two_medicines},
      {"no slot 0", two_medicines, 10, 25, "0", two_medicines_list, 10, two_medicines},
      {"no slot 6", two_medicines, 10, 25, "6", two_medicines_list, 10, two_medicines},
      {"no slot 1.5", two_medicines, 10, 25, "1.5", two_medicines_list, 10, two_medicines},
      {"no slot -1", two_medicines, 10, 25, "-1", two_medicines_list, 10, two_medicines},
      {"an empty answer", two_medicines, 10, 25, "", two_medicines_list, 10, two_medicines},
      {"all five slots empty", {}, 10, 25, "1", "1)  2)  3)  4)  5)", 10, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::Game game = battle_game({});
    game.hero.items = c.items;
    game.hero.hp = c.hp;
    game.hero.max_hp = c.max_hp;
    const std::string choice = c.choice;
    // 2 opens the items, the choice picks one, and Shift ends the wait after the victory line. For
    // the empty choice, Enter alone answers the question.
    console::HeadlessRun run("2 Enter " + choice + " Enter Shift");
    play_battle(run, game, {});
    EXPECT_EQ(run.ending(), "exit 0");
    EXPECT_EQ(game.hero.hp, c.hp_after);
    EXPECT_EQ(game.hero.items, c.items_after);
    // The answer is stored as typed, fraction and sign included, even when it names no slot; an
    // empty answer counts as 0.
    EXPECT_EQ(game.input.item_choice, choice.empty() ? 0 : std::stof(choice));
    EXPECT_EQ(run.row_text(10), std::string(kMenu) + "2");
    EXPECT_EQ(run.row_text(11), c.list);
    // The blank after the question mark counts only when something follows it; with an empty
    // answer the row's text ends at the mark.
    EXPECT_EQ(run.row_text(12), choice.empty() ? "USE WHICH-?" : "USE WHICH-? " + choice);
    EXPECT_EQ(run.row_text(13), "YOU GAINED 0 AND 0 GOLD");
  }
}

TEST(WorldBattleRound, ASmokeBombLeavesBeforeTheEnemiesStrike) {
  struct Case {
    int slot;
    const char* choice;
    bool leaves;
  };
  // The third case keeps the bomb in slot 5 but names the empty slot 4, so carrying a bomb is not
  // enough: it has to be the one chosen.
  const Case cases[] = {{5, "5", true}, {1, "1", true}, {5, "4", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " chosen " + c.choice);
    game::Game game = battle_game(kTwoBushwackers);
    game.hero.items[static_cast<std::size_t>(c.slot - 1)] = "SMOKE BOMB";
    // Rewards above 0 make the comparison of the whole hero below meaningful: a payout on leaving
    // would show up as changed gold or experience.
    game.battle.exp_reward = 10;
    game.battle.gold_reward = 4;
    const game::Hero before = game.hero;
    console::HeadlessRun run(std::string("2 Enter ") + c.choice + " Enter");
    play_battle(run, game, {});
    // This case plays on unsearched random numbers, so whether the enemies hit or miss is not
    // known. Only the ending and the items are checked, not the hit points.
    if (!c.leaves) {
      // The bomb stays, and the enemies' blows follow.
      EXPECT_EQ(run.ending(), "stopped at pause");
      EXPECT_EQ(game.hero.items, before.items);
      continue;
    }
    EXPECT_EQ(run.ending(), "exit 0");
    EXPECT_EQ(game.hero.items, decltype(before.items){});
    game::Hero expected = before;
    expected.items = {};
    EXPECT_EQ(game.hero, expected);  // no reward, no blow
    EXPECT_EQ(game.battle.enemies, kTwoBushwackers);
    EXPECT_EQ(game.input.target_choice(), 0);
    EXPECT_EQ(draws_since(run.console(), {}), 0);
    // The list was printed before the bomb was used and the screen is not drawn again, so it still
    // names the bomb that the hero no longer has.
    const std::string list =
        c.slot == 5 ? "1)  2)  3)  4)  5)SMOKE BOMB" : "1)SMOKE BOMB  2)  3)  4)  5)";
    EXPECT_EQ(run.screen_text(), ExpectedScreen()
                                     .put(1, 1, kFullHeroLine)
                                     .put(1, 50, "BUSHWACKER 20")
                                     .put(3, 50, "BUSHWACKER 20")
                                     .put(10, 1, std::string(kMenu) + "2")
                                     .put(11, 1, list)
                                     .put(12, 1, std::string("USE WHICH-? ") + c.choice)
                                     .text());
  }
}

// The hero's roll is floor(random x max hp), the enemies' floor(random x the sum of the three
// slots' hp as they stand), which can be 0 or negative; the hero gets away on a greater roll.
TEST(WorldBattleRound, TheFlight) {
  struct Case {
    const char* what;
    Slots slots;
    Number hero_roll, enemy_roll;
    bool escapes;
  };
  // 5 - 9 = -4. Floor rounds down, so a random number of 0.1 gives floor(-0.4) = -1, and one near
  // 1 gives -4. Even a hero's roll of 0 is then greater.
  const Slots minus4{bushwacker_at(5), bushwacker_at(-9), kNone};
  // Over a sum of 0 the enemies can only roll 0, so the hero is held only by rolling 0 himself,
  // since a tie fails.
  const Slots zero{bushwacker_at(5), bushwacker_at(-5), kNone};
  // floor(random x 1) is 0 for any random number below 1, so this sum behaves like 0.
  const Slots one{bushwacker_at(1), kNone, kNone};
  const Case cases[] = {
      {"sum -4, enemies roll -1", minus4, 0, -1, true},
      {"sum -4, enemies roll -4", minus4, 0, -4, true},
      {"sum 0, both roll 0", zero, 0, 0, false},
      {"sum 0, hero rolls 1", zero, 1, 0, true},
      {"sum 1, hero rolls 1", one, 1, 0, true},
      {"sum 1, hero rolls 0", one, 0, 0, false},
      {"sum 40, lower", kTwoBushwackers, 10, 30, false},
      {"sum 40, equal", kTwoBushwackers, 24, 24, false},
      {"sum 40, greater", kTwoBushwackers, 24, 23, true},
      // Slot 3's hit points count as well: the roll over 45 can pass the hero's best.
      {"sum 45 with slot 3", {kBushwacker, kNone, EnemySlot{"ASSASIN", 25, 15, 8}}, 24, 30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Beaten slots' negative hit points count here as well, because the enemies' roll is taken
    // over the plain sum.
    const Number sum = c.slots[0].hp + c.slots[1].hp + c.slots[2].hp;
    // The order matters: the hero's roll comes first, then the enemies', then slot 1's blow. That
    // third roll is used only when the flight fails, which is why an escape counts two draws.
    const RandomStart start =
        find_draws({roll_of(25, c.hero_roll), roll_of(sum, c.enemy_roll), plain_hit()});
    game::Game game = battle_game(c.slots);
    console::HeadlessRun run("4 Enter");
    play_battle(run, game, start);
    EXPECT_EQ(game.battle.hero_flee_roll, c.hero_roll);
    EXPECT_EQ(game.battle.enemy_flee_roll, c.enemy_roll);
    EXPECT_EQ(game.battle.enemies, c.slots);
    if (c.escapes) {
      EXPECT_EQ(run.ending(), "exit 0");
      EXPECT_EQ(game.hero.hp, 25);
      EXPECT_EQ(draws_since(run.console(), start), 2);
    } else {
      // Slot 1 strikes and the battle goes on.
      EXPECT_EQ(run.ending(), "stopped at pause");
      EXPECT_EQ(run.row_text(11), "YOU WERE HIT 2");
    }
  }
}

// Colour 15 and column 1 on every way out; the shared roll / target value holds the winning
// target, 0 after a flight or a smoke bomb, and after a defeat what the round before it left.
TEST(WorldBattleRound, WhatEveryWayOutLeaves) {
  struct Case {
    const char* what;
    Slots slots;
    Number hp;
    std::array<std::string, 5> items;
    const char* script;
    std::vector<Draw> draws;
    // A round that gets past the defeat test sets the value to 0 before the menu, and FIGHT then
    // stores the answer. A defeat returns ahead of that reset, so it shows the previous round's 2
    // or 0, or the 28 set below when no round was played.
    Number target;
    // The row below the last line printed. A victory fills rows 10 to 13 with menu, target, blow
    // and reward, leaving 14; a flight prints only the menu, leaving 11; a smoke bomb adds the
    // list and the question, leaving 13; a defeat stops under the enemy line on row 3, leaving 4.
    int cursor_row;
  };
  const Case cases[] = {
      {"victory on slot 1",
       {bushwacker_at(5), kNone, kNone},
       25,
       {},
       "1 Enter 1 Enter wait Shift",
       {hit(5)},
       1,
       14},
      {"victory on slot 3",
       {kNone, kNone, EnemySlot{"ASSASIN", 5, 15, 0}},
       25,
       {},
       "1 Enter 3 Enter wait Shift",
       {hit(5)},
       3,
       14},
      {"victory at 0 hp",
       {bushwacker_at(5), kNone, kNone},
       0,
       {},
       "1 Enter 1 Enter wait Shift",
       {hit(5)},
       1,
       14},
      {"flight",
       {bushwacker_at(5), bushwacker_at(-9), kNone},
       25,
       {},
       "4 Enter",
       {roll_of(25, 0), roll_of(-4, -1)},
       0,
       11},
      {"smoke bomb",
       kTwoBushwackers,
       25,
       {"", "", "", "", "SMOKE BOMB"},
       "2 Enter 5 Enter",
       {},
       0,
       13},
      {"defeat after a FIGHT round",
       kTwoBushwackers,
       1,
       {},
       "1 Enter 2 Enter wait wait wait",
       {plain_hit(), plain_hit(), plain_hit(), any_hit()},
       2,
       4},
      {"defeat after another round",
       kTwoBushwackers,
       1,
       {},
       "3 Enter wait wait",
       {plain_hit(), plain_hit(), any_hit()},
       0,
       4},
      {"defeat on entry", kTwoBushwackers, -1, {}, "", {}, 28, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::Game game = battle_game(c.slots);
    game.hero.hp = c.hp;
    game.hero.items = c.items;
    // A value that none of the scripts types as a target, so 28 at the end can only mean that it
    // was left alone.
    game.input.encounter_roll() = 28;
    console::HeadlessRun run(c.script);
    play_battle(run, game, find_draws(c.draws));
    EXPECT_EQ(run.ending(), "exit 0");
    // The defeats here return to the caller too; none of them ends the program.
    EXPECT_TRUE(run.events().empty());
    EXPECT_EQ(game.input.target_choice(), c.target);
    EXPECT_EQ(run.screen().foreground(), 15);
    EXPECT_EQ(run.screen().cursor_row(), c.cursor_row);
    EXPECT_EQ(run.screen().cursor_column(), 1);
  }
}

}  // namespace
