// The status screen: its rows for the starting state and later in the game, what it leaves
// behind, and the key that closes it acting on the next map pass.
#include <gtest/gtest.h>

#include <string>

#include "console/headless.h"
#include "game/game.h"
#include "game/status_screen.h"
#include "tests/world_support.h"

namespace {

using namespace world_test;

// Shows the status screen of `game` and stops during its wait for a key.
void show_and_stop(console::HeadlessRun& run, const game::Game& game) {
  run.play([&](console::Console& con) { game::show_status_screen(game, con); });
  ASSERT_EQ(run.ending(), "stopped at key wait");
}

TEST(WorldStatusScreen, StartingState) {
  console::HeadlessRun run("");
  show_and_stop(run, starting_game());

  EXPECT_EQ(run.screen_text(),
            lines_from({}, 1,
                       {"DARVIK", hero_numbers("25 / 25", "13", "8", "10 / 10", "1"),
                        "POWER- 3      DEFENCE- 1", "! SWORD        10", "O NINJA GARB   7",
                        "^              0", "NEXT LEVEL- 20              GOLD- 50"})
                .text());
  // Every printed cell is white, trailing blanks and the 56 zone blanks of row 8 included.
  const int widths[] = {6, 53, 25, 18, 17, 17, 37, 56};
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(run.row_colours(r), colour_row('f', widths[r - 1]));
  EXPECT_EQ(run.screen().cursor_row(), 9);
  EXPECT_EQ(run.screen().cursor_column(), 1);
}

TEST(WorldStatusScreen, LaterInTheGame) {
  game::Game game = starting_game();
  game::Hero& hero = game.hero;
  hero.level = 5;
  hero.hp = 7;
  hero.max_hp = 37;
  hero.attack_total = 23;
  hero.defence_total = 31;
  hero.star_points = 14;
  hero.max_star_points = 14;
  hero.power = 7;
  hero.defence = 5;
  hero.weapon = {"NINJATO", 16};
  hero.armour = {"LIGHT MAIL", 16};
  hero.helmet = {"STEEL HELMET", 10};
  hero.exp_needed = 35;
  hero.gold = 1234;
  hero.items = {"MEDICINE", "MEDICINE", "BODY HEALER", "", "SMOKE BOMB"};
  console::HeadlessRun run("");
  show_and_stop(run, game);

  EXPECT_EQ(run.screen_text(),
            lines_from({}, 1,
                       {"DARVIK", hero_numbers("7 / 37", "23", "31", "14 / 14", "5"),
                        "POWER- 7      DEFENCE- 5", "! NINJATO      16", "O LIGHT MAIL   16",
                        "^ STEEL HELMET               10", "NEXT LEVEL- 35              GOLD- 1234",
                        "MEDICINE      MEDICINE      BODY HEALER                 SMOKE BOMB"})
                .text());
}

TEST(WorldStatusScreen, NegativeHitPointsKeepTheColumns) {
  game::Game game = starting_game();
  game.hero.hp = -3;
  console::HeadlessRun run("");
  show_and_stop(run, game);
  // A row's text ends before the blank behind the level.
  EXPECT_EQ(run.row_text(2) + " ", hero_numbers("-3 / 25", "13", "8", "10 / 10", "1"));
}

TEST(WorldStatusScreen, ClosingLeavesABlankScreenAndTheKeyQueued) {
  const game::Game before = starting_game();
  game::Game game = before;
  std::string next_key;
  console::HeadlessRun run("x");
  run.play([&](console::Console& con) {
    con.set_colour(4);
    con.locate(25, 60, console::Step{1});
    con.print("OLD TEXT");
    game::show_status_screen(game, con);
    next_key = con.key_poll();
  });

  EXPECT_EQ(run.screen_text(), ExpectedScreen().text());
  for (int r = 1; r <= 30; ++r) EXPECT_EQ(run.row_colours(r), colour_row('0', 0));
  EXPECT_EQ(run.screen().cursor_row(), 1);
  EXPECT_EQ(run.screen().cursor_column(), 1);
  EXPECT_EQ(run.screen().foreground(), 15);
  EXPECT_EQ(next_key, "x");
  EXPECT_EQ(game, before);
}

TEST(WorldStatusScreen, ZeroOpensItOnBothMaps) {
  for (game::Entry entry : {game::Entry::kForestPass, game::Entry::kVillageLoop}) {
    game::Game game = starting_game();
    console::HeadlessRun run("0");
    play_from(run, game, entry, 1);
    EXPECT_EQ(run.ending(), "stopped at key wait");
    EXPECT_EQ(run.row_text(1), "DARVIK");
    EXPECT_EQ(run.row_text(3), "POWER- 3      DEFENCE- 1");
    EXPECT_EQ(run.row_text(21), "");
  }
}

// "0" on a map opens the screen; the key that closes it is the next pass's key.
TEST(WorldStatusScreen, ClosingKeyActsOnTheNextPass) {
  struct Case {
    const char* script;
    game::Entry entry;
    bool village;
    int row, column;  // where the hero ends
  };
  const Case cases[] = {
      // From the start: the forest's first pass opens it, the village takes the "6".
      {"0 6 none", game::Entry::kDispatchArea, true, 15, 21},
      // Typed ahead: "0" opens it, the two "8" wait in front of the closing "6".
      {"+0 +8 +8 6 none", game::Entry::kForestPass, false, 13, 21},
      // "0" closing it opens it again.
      {"0 0 2 none", game::Entry::kForestPass, false, 16, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    game::Game game = c.village ? starting_game() : forest_game(15, 20);
    console::HeadlessRun run(c.script);
    play_from(run, game, c.entry, quiet_forest_seed(3));
    EXPECT_EQ(run.ending(), "stopped at key poll");
    EXPECT_EQ(game.hero.row, c.row);
    EXPECT_EQ(game.hero.column, c.column);
    ExpectedScreen expected = c.village ? village_screen() : forest_screen();
    EXPECT_EQ(run.screen_text(),
              expected.put(21, 1, kStartStatusLine).glyph(c.row, c.column).text());
  }
}

}  // namespace
