// The blows of a round, the victory with its rewards, and the level-up by its table.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "console/headless.h"
#include "game/battle.h"
#include "game/blows.h"
#include "game/victory.h"
#include "tests/world_support.h"

namespace {

using namespace world_test;
using namespace world_test::battle_fixtures;
using game::EnemySlot;
using Slots = std::array<EnemySlot, 3>;

// Checks blow_damage apart from a whole battle. A roll of 0 misses for 0, a roll of 14 doubles the
// attack and ignores the defence, and the rolls between give attack less defence but at least 1:
// 13 on 3 gives 10, 13 on 20 gives 1, and 13 on 20 with a roll of 14 gives 26.
TEST(WorldBattleBlows, Damage) {
  struct Case {
    Number attack, defence, roll, damage;
    const char* red_line;
  };
  const Case cases[] = {
      {13, 3, 5, 10, ""},
      {13, 12, 5, 1, ""},  // at least 1
      {13, 13, 5, 1, ""},
      {13, 20, 1, 1, ""},
      {13, 0, 13, 13, ""},
      {10, 8, 9, 2, ""},
      {5, 16, 3, 1, ""},
      {13, 20, 14, 26, "CRITICAL HIT!"},  // the defence plays no part
      {10, 8, 14, 20, "CRITICAL HIT!"},
      {13, 3, 0, 0, "MISS!"},
      {5, 16, 0, 0, "MISS!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.attack) + " on " + std::to_string(c.defence) + " rolling " +
                 std::to_string(c.roll));
    game::Battle battle;
    // The roll is read from the battle and not drawn inside blow_damage, so this test needs no
    // prepared random start.
    battle.hit_roll = c.roll;
    // No row expects -1, so a run that stops before blow_damage returns cannot pass by accident.
    Number returned = -1;
    console::HeadlessRun run("");
    run.play([&](console::Console& con) {
      returned = game::blow_damage(battle, c.attack, c.defence, con);
      // Shows where the blow left the cursor: on row 1 if it printed nothing, on row 2 if it
      // printed a red line and ended it.
      con.print("NEXT");
    });
    EXPECT_EQ(returned, c.damage);
    // The damage is both returned and stored in the battle, and the two must agree.
    EXPECT_EQ(battle.damage, c.damage);
    const std::string red = c.red_line;
    EXPECT_EQ(run.screen_text(), red.empty()
                                     ? ExpectedScreen().put(1, 1, "NEXT").text()
                                     : ExpectedScreen().put(1, 1, red).put(2, 1, "NEXT").text());
    if (!red.empty()) {
      EXPECT_EQ(run.row_colours(1), colour_row('4', static_cast<int>(red.size())));
      // The text colour must be back to 'f' after the red line, or whatever is printed next would
      // come out red as well.
      EXPECT_EQ(run.row_colours(2), colour_row('f', 4));
    }
  }
}

// Two BUSHWACKER, attack total 13, defence total 8; FIGHT on slot 1 rolls 14, then slot 1 (by
// then beaten) rolls 5, slot 2 rolls 9 and the empty slot 3 anything.
TEST(WorldBattleBlows, ACriticalHitBeatsSlot1ThenSlot2Strikes) {
  const RandomStart start = find_draws({hit(14), hit(5), hit(9), any_hit()});
  game::Game game = battle_game({kBushwacker, kBushwacker4, kNone});
  // Stops in the pause after slot 2's blow.
  console::HeadlessRun run("1 Enter 1 Enter wait");
  play_battle(run, game, start);
  EXPECT_EQ(run.ending(), "stopped at pause");
  EXPECT_EQ(run.screen_text(),
            battle_screen(std::string(kFullHeroLine), {"BUSHWACKER 20", "BUSHWACKER 20"},
                          {"1)FIGHT 2)ITEMS 3)MAGIC 4)FLEE1", "WHICH ENEMY  1-31", "CRITICAL HIT!",
                           "YOU HIT HIM 26", "YOU WERE HIT 2"})
                .text());
  EXPECT_EQ(run.row_colours(12), colour_row('4', 13));
  EXPECT_EQ(run.row_colours(13), colour_row('f', 15));
  EXPECT_EQ(run.row_colours(14), colour_row('f', 15));
  EXPECT_EQ(game.battle.enemies[0].hp, -6);
  EXPECT_EQ(game.battle.enemies[1].hp, 20);
  EXPECT_EQ(game.hero.hp, 23);
  EXPECT_EQ(draws_since(run.console(), start), 3);  // slot 3's roll comes after this pause
}

// Nothing asks whether the chosen slot is alive or was ever filled.
TEST(WorldBattleBlows, ABlowOnAnEmptyOrBeatenSlot) {
  struct Case {
    const char* what;
    Slots slots;
    const char* target;
    Number roll;
    std::vector<std::string> lines;  // from row 12
    Slots after;
  };
  const EnemySlot beaten = bushwacker_at(-6);
  // An empty slot has no defence, so the attack total of 13 lands in full, or 26 when doubled, and
  // leaves negative hp in a slot without a name. A beaten slot goes on sinking: -6 less 10 is -16.
  const Case cases[] = {
      {"empty slot 3",
       {kBushwacker, kBushwacker4, kNone},
       "3",
       5,
       {"YOU HIT HIM 13"},
       {kBushwacker, kBushwacker4, EnemySlot{"", -13, 0, 0}}},
      {"empty slot 3, critical",
       {kBushwacker, kBushwacker4, kNone},
       "3",
       14,
       {"CRITICAL HIT!", "YOU HIT HIM 26"},
       {kBushwacker, kBushwacker4, EnemySlot{"", -26, 0, 0}}},
      {"empty slot 3, missed",
       {kBushwacker, kBushwacker4, kNone},
       "3",
       0,
       {"MISS!", "YOU HIT HIM 0"},
       {kBushwacker, kBushwacker4, kNone}},
      {"beaten slot 1",
       {beaten, kBushwacker4, kNone},
       "1",
       5,
       {"YOU HIT HIM 10"},
       {bushwacker_at(-16), kBushwacker4, kNone}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::Game game = battle_game(c.slots);
    // The blow's pause runs, then the first living enemy strikes and the run stops in its pause.
    console::HeadlessRun run(std::string("1 Enter ") + c.target + " Enter wait");
    // Two plain hits follow the blow because the first living enemy may be slot 1 or slot 2. With
    // slot 1 beaten, its draw is used up without a strike and slot 2 needs the second one.
    play_battle(run, game, find_draws({hit(c.roll), plain_hit(), plain_hit()}));
    EXPECT_EQ(run.ending(), "stopped at pause");
    EXPECT_EQ(game.battle.enemies, c.after);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(run.row_text(12 + static_cast<int>(i)), c.lines[i]);
    }
    // The enemy's line comes straight after the blow's, so its row moves down by one when the blow
    // printed a critical or a miss line.
    EXPECT_EQ(run.row_text(12 + static_cast<int>(c.lines.size())), "YOU WERE HIT 2");
  }
}

// Every slot draws a hit roll; only slots above 0 hp strike, and nothing looks at the hero's hp
// until the next round's defeat test.
TEST(WorldBattleBlows, EnemiesStrikeEvenWhenTheHeroIsAlreadyDown) {
  // Against a defence total of 8, slot 1 does 18 - 8 = 10 and slot 3's critical does 2 * 15 = 30.
  // Slot 2 stands at 0 hp, so it draws a roll but does not strike.
  const Slots slots{
      EnemySlot{"TOP NINJA", 55, 18, 12}, {"ASSASIN", 0, 15, 8}, {"ASSASIN", 40, 15, 8}};
  const RandomStart start = find_draws({hit(5), any_hit(), hit(14)});
  // Slots are listed on rows 1, 3 and 5. The beaten slot 2 leaves row 3 blank and the others do
  // not move up.
  const ExpectedScreen enemies =
      ExpectedScreen().put(1, 50, "TOP NINJA 55").put(5, 50, "ASSASIN 40");

  game::Game round = battle_game(slots);
  round.hero.hp = 5;
  // The single wait passes the pause after slot 1's blow, so the run stops in the one after slot
  // 3's.
  console::HeadlessRun in_round("3 Enter wait");
  play_battle(in_round, round, start);
  EXPECT_EQ(in_round.ending(), "stopped at pause");
  EXPECT_EQ(in_round.screen_text(), ExpectedScreen(enemies)
                                        .put(1, 1, "DARVIK   5 / 25    10 / 10")
                                        .put(10, 1, std::string(kMenu) + "3")
                                        .put(11, 1, "YOU WERE HIT 10")
                                        .put(12, 1, "CRITICAL HIT!")
                                        .put(13, 1, "YOU WERE HIT 30")
                                        .text());
  EXPECT_EQ(draws_since(in_round.console(), start), 3);

  // The next round shows the hero at -35 and returns at its defeat test.
  game::Game game = battle_game(slots);
  game.hero.hp = 5;
  // A second wait lets the round finish, so that the next round begins and gets to its defeat
  // test.
  console::HeadlessRun run("3 Enter wait wait");
  play_battle(run, game, start);
  EXPECT_EQ(run.ending(), "exit 0");
  // 5 - 10 - 30 = -35. Slot 3 struck although slot 1 had already brought the hero to -5.
  EXPECT_EQ(game.hero.hp, -35);
  // No menu on this screen: the new round has drawn its status lines but returns before asking for
  // a choice.
  EXPECT_EQ(run.screen_text(),
            ExpectedScreen(enemies).put(1, 1, "DARVIK  -35 / 25    10 / 10").text());
}

TEST(WorldBattleBlows, AHeroLeftAtExactlyZeroFightsOn) {
  game::Game game = battle_game({kBushwacker, kNone, kNone});
  game.hero.hp = 2;
  console::HeadlessRun run("3 Enter wait");
  play_battle(run, game, find_draws({plain_hit()}));
  EXPECT_EQ(run.ending(), "stopped at number entry");
  EXPECT_EQ(
      run.screen_text(),
      battle_screen("DARVIK   0 / 25    10 / 10", {"BUSHWACKER 20"}, {std::string(kMenu)}).text());
}

// A pause ends on a key without taking it: the next round's menu finds it typed.
TEST(WorldBattleBlows, AKeyThatEndsAPauseIsTypedAtTheNextMenu) {
  game::Game game = battle_game({kBushwacker, kNone, kNone});
  // The 4 ends the pause after the hero's blow and the 2 the pause after the enemy's. Both stay
  // queued, and without an Enter the run stops with "42" typed at the menu.
  console::HeadlessRun run("1 Enter 1 Enter 4 2");
  play_battle(run, game, find_draws({plain_hit(), plain_hit()}));
  EXPECT_EQ(run.ending(), "stopped at number entry");
  EXPECT_EQ(run.row_text(10), std::string(kMenu) + "42");
}

TEST(WorldBattleBlows, VictoryAndALevel) {
  game::Game game = battle_game({bushwacker_at(5), bushwacker_at(0, 4), kNone});
  game.battle.exp_reward = 10;
  game.battle.gold_reward = 4;
  game.hero.exp_needed = 10;
  std::vector<std::string> polled;
  console::HeadlessRun run("1 Enter 1 Enter wait 8 0");
  run.play([&](console::Console& con) {
    start_random(con, find_draws({hit(5)}));
    game::run_battle(game, con);
    console_test::poll_all(con, polled);
  });
  EXPECT_EQ(run.screen_text(),
            battle_screen(std::string(kFullHeroLine), {"BUSHWACKER 5"},
                          {"1)FIGHT 2)ITEMS 3)MAGIC 4)FLEE1", "WHICH ENEMY  1-31", "YOU HIT HIM 10",
                           "YOU GAINED 10 AND 4 GOLD", "YOU GAINED A LEVEL......"})
                .text());
  // The keys that ended the two waits are the next two key polls'.
  EXPECT_EQ(polled, (std::vector<std::string>{"8", "0"}));
  game::Hero expected = starting_game().hero;
  expected.level = 2;
  expected.max_hp = 28;
  expected.hp = 28;
  expected.power = 4;
  expected.defence = 2;
  expected.max_star_points = 11;
  expected.star_points = 11;
  expected.exp_needed = 40;
  expected.gold = 54;
  // The totals are left as they were: 13 and 8.
  EXPECT_EQ(game.hero, expected);
}

// With every slot below 1 hp before the round, a turn without a blow finds the victory at once.
TEST(WorldBattleBlows, TheVictoryTestAndTheExperience) {
  struct Case {
    const char* what;
    Slots slots;
    Number exp_needed, exp_reward, gold_reward;
    bool victory, level;
    Number exp_after;
  };
  const Slots beaten{kNone, bushwacker_at(-6), kNone};
  // A slot is beaten at 0 or less, and 1 hp is enough to prevent the victory. The reward is taken
  // off the needed experience, and a level comes when nothing is left. The level then sets a fresh
  // 40, so an excess is not carried over: 3 less 14 gives 40, not 29.
  const Case cases[] = {
      {"0, -6 and 0 are all beaten", beaten, 10, 10, 4, true, true, 40},
      {"1, -6 and 0 are not",
       {bushwacker_at(1), bushwacker_at(-6), kNone},
       10,
       10,
       4,
       false,
       false,
       10},
      {"11 less 10 leaves 1: no level", beaten, 11, 10, 4, true, false, 1},
      {"3 less 14: the 11 over count for nothing", beaten, 3, 14, 4, true, true, 40},
      {"no rewards", beaten, 20, 0, 0, true, false, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::Game game = battle_game(c.slots);
    game.hero.exp_needed = c.exp_needed;
    game.battle.exp_reward = c.exp_reward;
    game.battle.gold_reward = c.gold_reward;
    // Shift ends the victory line's wait and the level's; without a victory the run stops in
    // the pause after slot 1's blow.
    console::HeadlessRun run(c.victory ? "3 Enter Shift Shift" : "3 Enter");
    play_battle(run, game, find_draws({plain_hit()}));
    EXPECT_EQ(game.hero.exp_needed, c.exp_after);
    EXPECT_EQ(game.hero.level, c.level ? 2 : 1);
    if (!c.victory) {
      // Slot 1 strikes.
      EXPECT_EQ(run.ending(), "stopped at pause");
      // Row 11 and not 12, because a turn without a blow never asks which enemy.
      EXPECT_EQ(run.row_text(11), "YOU WERE HIT 2");
      // Still the starting gold: the reward is not paid while an enemy stands.
      EXPECT_EQ(game.hero.gold, 50);
      continue;
    }
    EXPECT_EQ(run.ending(), "exit 0");
    EXPECT_EQ(game.hero.gold, 50 + c.gold_reward);
    EXPECT_EQ(run.row_text(11), "YOU GAINED " + std::to_string(static_cast<int>(c.exp_reward)) +
                                    " AND " + std::to_string(static_cast<int>(c.gold_reward)) +
                                    " GOLD");
    EXPECT_EQ(run.row_text(12), c.level ? "YOU GAINED A LEVEL......" : "");
    EXPECT_EQ(draws_since(run.console(), {}), 0);  // the enemies never got their turn
  }
}

TEST(WorldBattleBlows, LevelUpTable) {
  struct Case {
    Number max_hp, max_hp_after, power_gain, defence_gain, star_gain;
  };
  // The rows test both sides of each step. Max hp grows by 3 from 25, 4 from 40, 5 from 65, 6 from
  // 90, 8 from 110 and 11 from 150, and the other gains change at the same limits.
  const Case cases[] = {
      {24, 24, 0, 0, 0},  // below every row
      {25, 28, 1, 1, 1},     {37, 40, 1, 1, 1},   {39, 42, 1, 1, 1},   {40, 44, 2, 1, 2},
      {64, 68, 2, 1, 2},     {65, 70, 3, 2, 3},   {89, 94, 3, 2, 3},   {90, 96, 4, 2, 4},
      {109, 115, 4, 2, 4},   {110, 118, 6, 3, 6}, {149, 157, 6, 3, 6}, {150, 161, 8, 4, 8},
      {1000, 1011, 8, 4, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max_hp);
    game::Game game = starting_game();
    game::Hero& hero = game.hero;
    hero.level = 3;
    hero.max_hp = c.max_hp;
    // Low hp and star points make it visible that a level refills both to their new maximum.
    hero.hp = 1;
    hero.star_points = 2;
    // A leftover below 0 must be overwritten and not added to: level 4 needs 20 * 4 = 80.
    hero.exp_needed = -11;
    console::HeadlessRun run("Shift");
    run.play([&](console::Console& con) { game::level_up(game, con); });
    EXPECT_EQ(run.ending(), "exit 0");
    EXPECT_EQ(run.screen_text(), ExpectedScreen().put(1, 1, "YOU GAINED A LEVEL......").text());
    EXPECT_EQ(hero.level, 4);
    EXPECT_EQ(hero.max_hp, c.max_hp_after);
    EXPECT_EQ(hero.hp, c.max_hp_after);
    EXPECT_EQ(hero.power, 3 + c.power_gain);
    EXPECT_EQ(hero.defence, 1 + c.defence_gain);
    EXPECT_EQ(hero.max_star_points, 10 + c.star_gain);
    EXPECT_EQ(hero.star_points, 10 + c.star_gain);
    EXPECT_EQ(hero.exp_needed, 80);
    // The totals do not follow the raised power and defence; level_up leaves them as they were.
    EXPECT_EQ(hero.attack_total, 13);
    EXPECT_EQ(hero.defence_total, 8);
  }

  // 37 reaches 40 by the lowest row; only the next level uses the row above it.
  game::Game game = starting_game();
  game.hero.max_hp = 37;
  console::HeadlessRun run("Shift Shift");
  // The row is chosen once per level from max hp before the gain: 37 + 3 = 40, then 40 + 4 = 44.
  // Each level waits for a key of its own, hence the two Shifts.
  run.play([&](console::Console& con) {
    game::level_up(game, con);
    game::level_up(game, con);
  });
  EXPECT_EQ(game.hero.max_hp, 44);
  EXPECT_EQ(game.hero.power, 3 + 1 + 2);
  EXPECT_EQ(game.hero.level, 3);
  EXPECT_EQ(game.hero.exp_needed, 60);
}

}  // namespace
