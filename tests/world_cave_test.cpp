// The cave: entered from the forest and from the eastern area, left through one forest pass, its
// encounter table, and the two finds on row 25.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "console/headless.h"
#include "game/cave.h"
#include "game/game.h"
#include "tests/world_support.h"

namespace {

using namespace world_test;
using game::EnemySlot;
using Slots = std::array<std::string, 5>;

TEST(WorldCave, EnteredOnTheCellRightOfTheExit) {
  struct Case {
    const char* from;
    game::Game game;
    game::Entry entry;
    Number area;
  };
  const Case cases[] = {
      {"forest", forest_game(6, 19), game::Entry::kForestPass, 1},
      {"eastern area", eastern_game(6, 19), game::Entry::kEasternPass, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    game::Game game = c.game;
    console::HeadlessRun run("6");
    play_from(run, game, c.entry, quiet_seed({60}));
    EXPECT_EQ(run.ending(), "stopped at key poll");
    EXPECT_EQ(game.world.subarea, 2);
    EXPECT_EQ(game.world.area, c.area);
    EXPECT_EQ(game.hero.row, 6);
    EXPECT_EQ(game.hero.column, 20);
    // The cave's first pass covers the whole picture; the hero is erased on (6,20).
    EXPECT_EQ(run.screen_text(), cave_screen().put(21, 1, kStartStatusLine).glyph(6, 20).text());
    for (int r = 1; r <= 20; ++r) {
      EXPECT_EQ(run.row_colours(r), with_colour(colour_row('6', 40), 20, r == 6 ? '0' : '6'))
          << "row " << r;
    }
    EXPECT_EQ(run.row_colours(21), colour_row('f', 64));
  }
}

TEST(WorldCave, LeftThroughOneForestPassToTheAreaItWasEnteredFrom) {
  struct Case {
    const char* script;
    HeroAt at;  // entered from the area `at.area`
  };
  const Case cases[] = {
      // The exit's forest pass, beside the mouth.
      {"4", {1, 0, 6, 19, forest_screen}},
      {"4", {2, 0, 6, 19, forest_screen}},
      // Then the pass of the area the cave was entered from.
      {"4 none", {1, 0, 6, 19, forest_screen}},
      {"4 none", {2, 0, 6, 19, eastern_screen}},
      // A "6" on the exit's forest pass steps onto the forest's mouth and back into the cave.
      {"4 6", {2, 2, 6, 20, cave_screen}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.at.area)) + " " + c.script);
    game::Game game = cave_game(6, 20);
    game.world.area = c.at.area;
    console::HeadlessRun run(c.script);
    play_from(run, game, game::Entry::kCaveLoop, quiet_seed({50, 60}));
    expect_hero_at(run, game, c.at);
  }
}

TEST(WorldCave, EncounterRowsFillTheSlots) {
  const EnemySlot rat{"GIANT RAT", 12, 5, 2};
  const EnemySlot centepede{"GIANT CENTEPEDE", 14, 7, 3};
  struct Case {
    long long roll;
    Fight fight;
  };
  // A row that leaves slot 2 out keeps its cleared name; slot 3 is never filled.
  const Case cases[] = {
      {29, {{rat, rat, kCleared3}, 10, 4}},
      {28, {{rat, kCleared2, kCleared3}, 5, 2}},
      {27, {{centepede, kCleared2, kCleared3}, 7, 6}},
      {26, {{centepede, centepede, kCleared3}, 14, 12}},
      {25, kNoFight},
      {49, kNoFight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    EXPECT_EQ(fight_after_roll(cave_game(10, 12), game::cave_loop, 50, c.roll), c.fight);
  }
}

TEST(WorldCave, Finds) {
  const Slots full = {"SMOKE BOMB", "MEDICINE", "BODY HEALER", "SMOKE BOMB", "MEDICINE"};
  struct Case {
    const char* what;
    int row, column;
    const char* key;
    Number medicine_taken, password_found;
    Slots items;
    const char* message;
    Slots items_after;
    Number medicine_after, password_after;
  };
  const Case cases[] = {
      {"medicine from above", 17, 12, "2", 0, 0, {}, "YOU FOUND A MEDICINE!", {"MEDICINE"}, 1, 0},
      {"password from the right",
       5,
       7,
       "4",
       0,
       0,
       {},
       "YOU FOUND THE PASSWORD!",
       {"PASSWORD"},
       0,
       1},
      // After a purchase: the first empty slot takes the find.
      {"medicine from below, slot 1 taken",
       19,
       12,
       "8",
       0,
       1,
       {"SMOKE BOMB", "", "BODY HEALER"},
       "YOU FOUND A MEDICINE!",
       {"SMOKE BOMB", "MEDICINE", "BODY HEALER"},
       1,
       1},
      {"password from below, slot 1 taken",
       6,
       6,
       "8",
       1,
       0,
       {"SMOKE BOMB", "", "BODY HEALER"},
       "YOU FOUND THE PASSWORD!",
       {"SMOKE BOMB", "PASSWORD", "BODY HEALER"},
       1,
       1},
      // Every slot full: the message all the same, but nothing is stored and the find stays.
      {"medicine, slots full", 18, 11, "6", 0, 0, full, "YOU FOUND A MEDICINE!", full, 0, 0},
      {"password, slots full", 4, 6, "2", 0, 0, full, "YOU FOUND THE PASSWORD!", full, 0, 0},
      {"medicine already taken", 18, 13, "4", 1, 0, {}, "", {}, 1, 0},
      {"password already found", 5, 5, "6", 0, 1, {}, "", {}, 0, 1},
      // The other "@" marks are scenery.
      {"(8,37)", 9, 37, "8", 0, 0, {}, "", {}, 0, 0},
      {"(14,9)", 14, 10, "4", 0, 0, {}, "", {}, 0, 0},
      {"(18,37)", 18, 36, "6", 0, 0, {}, "", {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::Game game = cave_game(c.row, c.column);
    game.world.cave_medicine_taken = c.medicine_taken;
    game.world.password_found = c.password_found;
    game.hero.items = c.items;
    // A purchase left the flag set; the find's store starts afresh.
    game.input.item_stored = 1;
    console::HeadlessRun run(c.key);
    play_from(run, game, game::Entry::kCaveLoop, quiet_seed({50}));
    EXPECT_EQ(run.ending(), "stopped at key poll");
    // The next pass drew the cave again and erased the hero on the find; row 25 stays.
    EXPECT_EQ(run.screen_text(), cave_screen()
                                     .put(21, 1, kStartStatusLine)
                                     .glyph(game.hero.row, game.hero.column)
                                     .put(25, 1, c.message)
                                     .text());
    EXPECT_EQ(run.row_colours(25), colour_row('f', static_cast<int>(std::strlen(c.message))));
    EXPECT_EQ(game.hero.items, c.items_after);
    EXPECT_EQ(game.world.cave_medicine_taken, c.medicine_after);
    EXPECT_EQ(game.world.password_found, c.password_after);
    EXPECT_EQ(game.world.subarea, 2);
  }
}

TEST(WorldCave, AFightOnTheWayToAFindComesFirstAndIsThePassOnlyOne) {
  struct Case {
    const char* what;
    int row, column;
    const char* key;
    std::vector<Draw> draws;
    Slots items;
    const char* battle;
    ExpectedScreen screen;
    Slots items_after;
  };
  const Case cases[] = {
      // One GIANT RAT, beaten by a critical hit: the victory leaves the target 1, which matches
      // none of the later rows.
      {"medicine after a victory",
       17,
       12,
       "2",
       {roll_of(50, 28), hit(14)},
       {},
       "1 Enter 1 Enter wait Shift",
       cave_screen().glyph(18, 12).put(1, 50, "GIANT RAT 12").put(25, 1, "YOU FOUND A MEDICINE!"),
       {"MEDICINE"}},
      // Two GIANT CENTEPEDEs, left by the smoke bomb of slot 3, which takes the password: the
      // bomb leaves 0. The end of the item list stands beside the picture.
      {"password after a smoke bomb",
       5,
       7,
       "4",
       {roll_of(50, 26)},
       {"MEDICINE", "MEDICINE", "SMOKE BOMB"},
       "2 Enter 3 Enter",
       cave_screen()
           .glyph(5, 6)
           .put(1, 50, "GIANT CENTEPEDE 14")
           .put(3, 50, "GIANT CENTEPEDE 14")
           .put(11, 41, "  5)")
           .put(25, 1, "YOU FOUND THE PASSWORD!"),
       {"MEDICINE", "MEDICINE", "PASSWORD"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::Game game = cave_game(c.row, c.column);
    game.hero.items = c.items;
    console::HeadlessRun run(std::string(c.key) + " " + c.battle);
    play_from(run, game, game::Entry::kCaveLoop, find_draws(c.draws));
    // No second battle: the next cave pass's key poll.
    EXPECT_EQ(run.ending(), "stopped at key poll");
    EXPECT_EQ(run.screen_text(), ExpectedScreen(c.screen).put(21, 1, kStartStatusLine).text());
    EXPECT_EQ(game.hero.items, c.items_after);
  }
}

// With every slot full the medicine shows its message but stays; a SMOKE BOMB used in the next
// fight frees slot 2, and back on the square the find is made. A later visit brings nothing.
TEST(WorldCave, AFindWithEverySlotFullWaitsForAFreeSlot) {
  const Slots full = {"BODY HEALER", "SMOKE BOMB", "MEDICINE", "SMOKE BOMB", "BODY HEALER"};
  const Slots found = {"BODY HEALER", "MEDICINE", "MEDICINE", "SMOKE BOMB", "BODY HEALER"};
  // Onto the square; right into one GIANT RAT, left by the bomb; back onto the square; right,
  // the status screen (which clears row 25), and its closing "4" back onto the square.
  const std::string full_visit = "6";
  const std::string freed = full_visit + " 6 2 Enter 2 Enter 4";
  const std::string again = freed + " 6 0 4";
  const RandomStart start =
      find_draws({no_fight(50), roll_of(50, 28), no_fight(50), no_fight(50), no_fight(50)});
  struct Case {
    const std::string* script;
    const char* row_25;
    Slots items;
    Number medicine_taken;
  };
  const Case cases[] = {
      {&full_visit, "YOU FOUND A MEDICINE!", full, 0},
      {&freed, "YOU FOUND A MEDICINE!", found, 1},
      {&again, "", found, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.script);
    game::Game game = cave_game(18, 11);
    game.hero.items = full;
    console::HeadlessRun run(*c.script);
    play_from(run, game, game::Entry::kCaveLoop, start);
    EXPECT_EQ(run.ending(), "stopped at key poll");
    EXPECT_EQ(game.hero.row, 18);
    EXPECT_EQ(game.hero.column, 12);
    EXPECT_EQ(run.row_text(25), c.row_25);
    EXPECT_EQ(game.hero.items, c.items);
    EXPECT_EQ(game.world.cave_medicine_taken, c.medicine_taken);
  }
}

TEST(WorldCave, TheMedicineMessageCoversThePasswordsButItsLastTwoLetters) {
  // The password, then down the west side and along row 18 to the medicine, no fight between.
  const std::string script = "4 " + times(13, "2") + times(6, "6");
  game::Game game = cave_game(5, 7);
  console::HeadlessRun run(script);
  play_from(run, game, game::Entry::kCaveLoop, quiet_seed(std::vector<int>(20, 50)));
  EXPECT_EQ(run.ending(), "stopped at key poll");
  EXPECT_EQ(game.hero.items, (Slots{"PASSWORD", "MEDICINE"}));
  EXPECT_EQ(run.screen_text(), cave_screen()
                                   .put(21, 1, kStartStatusLine)
                                   .glyph(18, 12)
                                   .put(25, 1, "YOU FOUND A MEDICINE!D!")
                                   .text());
}

}  // namespace
