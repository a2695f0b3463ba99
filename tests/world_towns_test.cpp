// The castle towns: the menu with its header, the inn, the two arms shops and the guild, the
// answers that choose nothing, and the way out onto the forest.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "console/headless.h"
#include "game/castle_towns.h"
#include "game/guild.h"
#include "tests/world_support.h"

namespace {

using namespace world_test;
using game::ise_castle;
using game::mikawa_castle;

constexpr const char* kMenu = "1)INN 10$     2)ARMS     3)GUILD     4)LEAVE? ";

// The hero on the town's square with `gold`.
game::Game town_game(const game::CastleTown& town, Number gold) {
  game::Game game = starting_game();
  game.world.subarea = 0;
  game.world.area = town.area;
  game.hero.row = town.square.row;
  game.hero.column = town.square.column;
  game.hero.gold = gold;
  return game;
}

// Runs the town on `game` with the keys of `run`, as the calling pass does.
void visit(console::HeadlessRun& run, game::Game& game, const game::CastleTown& town) {
  run.play([&](console::Console& con) { game::visit_castle_town(game, con, town); });
}

// Rows from row 1 down, each from column 1.
ExpectedScreen rows(const std::vector<std::string>& lines) {
  return lines_from({}, 1, lines);
}

TEST(WorldTowns, ListsAsTheyStandWhileTheAnswerIsTyped) {
  struct Case {
    const char* name;
    const game::CastleTown* town;
    const char* script;  // the last answer is typed, not yet ended
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"MIKAWA CASTLE's arms, 2 then 5",
       &mikawa_castle,
       "2 Enter 5",
       {"GOLD- 50      MIKAWA CASTLE", std::string(kMenu) + "2", "1)NINJATO      !16  $210",
        "2)LIGHT MAIL   O16  $320", "3)KURAGUAMA    !22  $380", "4)STEEL HELMET ^10  $380",
        "5)GREAT SWORD  !29  $600", "6)STEEL BLADE  !32  $940", "7)CHAIN MAIL   O22  $960",
        "8)GREAT HELMET ^20  $1040", "BUY WHAT-? 5"}},
      {"ISE CASTLE's arms, 2 then 9",
       &ise_castle,
       "2 Enter 9",
       {"GOLD- 50      ISE CASTLE", std::string(kMenu) + "2", "1)NINJA GARB   O7   $32",
        "2)HELMET       ^4   $50", "3)HARD HAT     ^5   $95", "4)SWORD        !10  $100",
        "5)MACE         !13  $150", "6)NINJATO      !16  $210", "7)LIGHT MAIL   O16  $320",
        "8)KURAGUAMA    !22  $380", "9)STEEL HELMET ^10  $380", "BUY WHAT-? 9"}},
      {"the guild in ISE CASTLE",
       &ise_castle,
       "3 Enter 1",
       {"GOLD- 50      ISE CASTLE", std::string(kMenu) + "3", "1)MEDICINE        $8",
        "2)BODY HEALER     $80", "3)SMOKE BOMB      $100", "BUY WHAT-? 1"}},
      {"the same guild in MIKAWA CASTLE",
       &mikawa_castle,
       "3 Enter 2",
       {"GOLD- 50      MIKAWA CASTLE", std::string(kMenu) + "3", "1)MEDICINE        $8",
        "2)BODY HEALER     $80", "3)SMOKE BOMB      $100", "BUY WHAT-? 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::Game game = town_game(*c.town, 50);
    console::HeadlessRun run(c.script);
    visit(run, game, *c.town);
    EXPECT_EQ(run.ending(), "stopped at number entry");
    EXPECT_EQ(run.screen_text(), rows(c.lines).text());
    // The answer is typed from column 12 of the row below the list.
    EXPECT_EQ(run.screen().cursor_row(), static_cast<int>(c.lines.size()));
    EXPECT_EQ(run.screen().cursor_column(), 13);
    // Printed in the colour the pass left, which is white.
    EXPECT_EQ(run.row_colours(3), colour_row('f', static_cast<int>(c.lines[2].size())));
  }
}

TEST(WorldTowns, AnOfferTooDearBuysNothingAndTheMenuShowsAgain) {
  game::Game game = town_game(mikawa_castle, 50);
  const game::Game before = game;
  console::HeadlessRun run("2 Enter 5 Enter");
  visit(run, game, mikawa_castle);
  EXPECT_EQ(run.ending(), "stopped at number entry");
  EXPECT_EQ(run.screen_text(), rows({"GOLD- 50      MIKAWA CASTLE", kMenu}).text());
  EXPECT_EQ(game.hero, before.hero);
  EXPECT_EQ(game.input.menu_choice, 2);
  EXPECT_EQ(game.input.item_choice, 5);
}

TEST(WorldTowns, HeaderPutsTheNameAtTheNextPrintZone) {
  struct Case {
    Number gold;
    const game::CastleTown* town;
    const char* header;
  };
  const Case cases[] = {
      {0, &ise_castle, "GOLD- 0       ISE CASTLE"},
      {7, &mikawa_castle, "GOLD- 7       MIKAWA CASTLE"},
      {42, &ise_castle, "GOLD- 42      ISE CASTLE"},
      {999, &ise_castle, "GOLD- 999     ISE CASTLE"},
      {1040, &mikawa_castle, "GOLD- 1040    MIKAWA CASTLE"},
      {56789, &ise_castle, "GOLD- 56789   ISE CASTLE"},
      // The gold's text ends in column 13: the name still starts in column 15.
      {123456, &mikawa_castle, "GOLD- 123456  MIKAWA CASTLE"},
      // Seven digits fill column 14, so the name moves on to column 29.
      {1234567, &ise_castle, "GOLD- 1234567               ISE CASTLE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    game::Game game = town_game(*c.town, c.gold);
    console::HeadlessRun run("");
    visit(run, game, *c.town);
    EXPECT_EQ(run.screen_text(), rows({c.header, kMenu}).text());
    // The answer is typed from column 47.
    EXPECT_EQ(run.screen().cursor_row(), 2);
    EXPECT_EQ(run.screen().cursor_column(), 47);
  }
}

// A hero who wears nothing, so that every purchase shows in the gear it sets.
game::Game bare_hero(const game::CastleTown& town, Number gold) {
  game::Game game = town_game(town, gold);
  game.hero.weapon = {};
  game.hero.armour = {};
  game.hero.helmet = {};
  return game;
}

TEST(WorldTowns, GoldEqualToThePriceBuysAndOneLessDoesNot) {
  using game::Gear;
  using game::Hero;
  struct Case {
    const game::CastleTown* town;
    const char* shop;  // the menu answer: 2 arms, 3 guild
    const char* number;
    Number price;
    Gear Hero::*slot;  // the gear an arms offer sets, or none for the guild
    Gear gear;
    const char* item;  // what the guild puts into slot 1
  };
  const Case cases[] = {
      {&mikawa_castle, "2", "1", 210, &Hero::weapon, {"NINJATO", 16}, ""},
      {&mikawa_castle, "2", "2", 320, &Hero::armour, {"LIGHT MAIL", 16}, ""},
      {&mikawa_castle, "2", "3", 380, &Hero::weapon, {"KURAGUAMA", 22}, ""},
      {&mikawa_castle, "2", "4", 380, &Hero::helmet, {"STEEL HELMET", 10}, ""},
      {&mikawa_castle, "2", "5", 600, &Hero::weapon, {"GREAT SWORD", 29}, ""},
      {&mikawa_castle, "2", "6", 940, &Hero::weapon, {"STEEL BLADE", 32}, ""},
      {&mikawa_castle, "2", "7", 960, &Hero::armour, {"CHAIN MAIL", 22}, ""},
      {&mikawa_castle, "2", "8", 1040, &Hero::helmet, {"GREAT HELMET", 20}, ""},
      {&ise_castle, "2", "1", 32, &Hero::armour, {"NINJA GARB", 7}, ""},
      {&ise_castle, "2", "2", 50, &Hero::helmet, {"HELMET", 4}, ""},
      {&ise_castle, "2", "3", 95, &Hero::helmet, {"HARD HAT", 5}, ""},
      {&ise_castle, "2", "4", 100, &Hero::weapon, {"SWORD", 10}, ""},
      {&ise_castle, "2", "5", 150, &Hero::weapon, {"MACE", 13}, ""},
      {&ise_castle, "2", "6", 210, &Hero::weapon, {"NINJATO", 16}, ""},
      {&ise_castle, "2", "7", 320, &Hero::armour, {"LIGHT MAIL", 16}, ""},
      {&ise_castle, "2", "8", 380, &Hero::weapon, {"KURAGUAMA", 22}, ""},
      {&ise_castle, "2", "9", 380, &Hero::helmet, {"STEEL HELMET", 10}, ""},
      {&ise_castle, "3", "1", 8, nullptr, {}, "MEDICINE"},
      {&ise_castle, "3", "2", 80, nullptr, {}, "BODY HEALER"},
      {&mikawa_castle, "3", "3", 100, nullptr, {}, "SMOKE BOMB"},
  };
  for (const Case& c : cases) {
    for (Number gold : {c.price, c.price - 1}) {
      SCOPED_TRACE(std::string(c.town->name) + " " + c.shop + " " + c.number + " with " +
                   std::to_string(static_cast<int>(gold)));
      game::Game game = bare_hero(*c.town, gold);
      Hero expected = game.hero;
      if (gold == c.price) {
        expected.gold = 0;
        if (c.slot) {
          expected.*c.slot = c.gear;
        } else {
          expected.items[0] = c.item;
        }
      }
      console::HeadlessRun run(std::string(c.shop) + " Enter " + c.number + " Enter");
      visit(run, game, *c.town);
      EXPECT_EQ(run.ending(), "stopped at number entry");
      EXPECT_EQ(game.hero, expected);
      // No message either way: only the next header tells.
      EXPECT_EQ(run.screen_text(),
                rows({"GOLD- " + std::to_string(static_cast<int>(expected.gold)), kMenu})
                    .put(1, 15, c.town->name)
                    .text());
    }
  }
}

TEST(WorldTowns, InnLooksAtTheGoldAlone) {
  struct Case {
    Number gold, hp, max_hp;
    Number gold_after, hp_after;
  };
  const Case cases[] = {
      {10, 3, 25, 0, 25},   {9, 3, 25, 9, 3},
      {50, 25, 25, 40, 25},  // at full hit points it still takes its price
      {11, -4, 37, 1, 37},  {10, 0, 25, 0, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.gold)) + " gold, hp " +
                 std::to_string(static_cast<int>(c.hp)));
    game::Game game = town_game(ise_castle, c.gold);
    game.hero.hp = c.hp;
    game.hero.max_hp = c.max_hp;
    game::Hero expected = game.hero;
    expected.gold = c.gold_after;
    expected.hp = c.hp_after;
    console::HeadlessRun run("1 Enter");
    visit(run, game, ise_castle);
    EXPECT_EQ(run.ending(), "stopped at number entry");
    EXPECT_EQ(game.hero, expected);
  }
}

TEST(WorldTowns, APurchaseReplacesWhateverIsWorn) {
  using game::Gear;
  struct Case {
    const char* name;
    const game::CastleTown* town;
    const char* number;
    Gear armour_before, helmet_before;
    Number gold, gold_after;
    Gear armour, helmet;
  };
  const Case cases[] = {
      // The starting gear bought again: full price, nothing changes.
      {"NINJA GARB again", &ise_castle, "1", {"NINJA GARB", 7}, {}, 100, 68, {"NINJA GARB", 7}, {}},
      {"SWORD again", &ise_castle, "4", {"NINJA GARB", 7}, {}, 100, 0, {"NINJA GARB", 7}, {}},
      // Weaker over stronger, no refund.
      {"NINJA GARB over LIGHT MAIL",
       &ise_castle,
       "1",
       {"LIGHT MAIL", 16},
       {},
       40,
       8,
       {"NINJA GARB", 7},
       {}},
      {"HELMET over GREAT HELMET",
       &ise_castle,
       "2",
       {"NINJA GARB", 7},
       {"GREAT HELMET", 20},
       60,
       10,
       {"NINJA GARB", 7},
       {"HELMET", 4}},
      {"GREAT HELMET over HARD HAT",
       &mikawa_castle,
       "8",
       {"NINJA GARB", 7},
       {"HARD HAT", 5},
       1100,
       60,
       {"NINJA GARB", 7},
       {"GREAT HELMET", 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::Game game = town_game(*c.town, c.gold);
    game.hero.armour = c.armour_before;
    game.hero.helmet = c.helmet_before;
    console::HeadlessRun run(std::string("2 Enter ") + c.number + " Enter");
    visit(run, game, *c.town);
    EXPECT_EQ(game.hero.gold, c.gold_after);
    EXPECT_EQ(game.hero.weapon, (Gear{"SWORD", 10}));
    EXPECT_EQ(game.hero.armour, c.armour);
    EXPECT_EQ(game.hero.helmet, c.helmet);
    // The town leaves the totals to the next map pass.
    EXPECT_EQ(game.hero.attack_total, 13);
    EXPECT_EQ(game.hero.defence_total, 8);
  }
}

TEST(WorldTowns, GuildFillsTheLowestFreeSlot) {
  using Slots = std::array<std::string, 5>;
  struct Case {
    const char* name;
    Slots before;
    Number gold;
    const char* script;
    Slots after;
    Number gold_after;
  };
  const Case cases[] = {
      // The sixth finds no free slot: nothing is sold and its price stays.
      {"five purchases in turn, the sixth not sold",
       {},
       300,
       "3 Enter 1 Enter 3 Enter 2 Enter 3 Enter 1 Enter 3 Enter 3 Enter 3 Enter 1 Enter "
       "3 Enter 1 Enter",
       {"MEDICINE", "BODY HEALER", "MEDICINE", "SMOKE BOMB", "MEDICINE"},
       300 - 8 - 80 - 8 - 100 - 8},
      {"slot 2 freed in battle",
       {"MEDICINE", "", "SMOKE BOMB", "MEDICINE", "PASSWORD"},
       80,
       "3 Enter 2 Enter",
       {"MEDICINE", "BODY HEALER", "SMOKE BOMB", "MEDICINE", "PASSWORD"},
       0},
      {"4 is no offer", {}, 500, "3 Enter 4 Enter", {}, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::Game game = town_game(mikawa_castle, c.gold);
    game.hero.items = c.before;
    console::HeadlessRun run(c.script);
    visit(run, game, mikawa_castle);
    EXPECT_EQ(run.ending(), "stopped at number entry");
    EXPECT_EQ(game.hero.items, c.after);
    EXPECT_EQ(game.hero.gold, c.gold_after);
  }
}

// Every offer with the gold one below, at and one above its price, for 0 to 5 slots taken: a
// purchase needs the gold and a free slot, and without a free slot the gold stays.
TEST(WorldTowns, GuildSellsOnlyIntoAFreeSlot) {
  using Slots = std::array<std::string, 5>;
  struct Offer {
    const char* number;
    const char* item;
    Number price;
  };
  const Offer offers[] = {{"1", "MEDICINE", 8}, {"2", "BODY HEALER", 80}, {"3", "SMOKE BOMB", 100}};
  struct Case {
    const char* name;
    Slots before;
    int free_slot;  // the slot a purchase fills, 1-5; 0 for none
  };
  const Case cases[] = {
      {"none taken", {}, 1},
      {"one taken", {"PASSWORD"}, 2},
      {"two taken", {"SMOKE BOMB", "BODY HEALER"}, 3},
      {"three taken, slot 2 freed in battle", {"MEDICINE", "", "SMOKE BOMB", "BODY HEALER"}, 2},
      {"four taken", {"MEDICINE", "MEDICINE", "BODY HEALER", "SMOKE BOMB"}, 5},
      {"five taken", {"MEDICINE", "MEDICINE", "BODY HEALER", "SMOKE BOMB", "PASSWORD"}, 0},
  };
  for (const Case& c : cases) {
    for (const Offer& offer : offers) {
      for (Number gold : {offer.price - 1, offer.price, offer.price + 1}) {
        SCOPED_TRACE(std::string(c.name) + ", " + offer.item + " with " +
                     std::to_string(static_cast<int>(gold)));
        Slots items = c.before;
        Number gold_after = gold;
        if (gold >= offer.price && c.free_slot != 0) {
          items[static_cast<std::size_t>(c.free_slot - 1)] = offer.item;
          gold_after = gold - offer.price;
        }
        game::Game game = town_game(ise_castle, gold);
        game.hero.items = c.before;
        console::HeadlessRun run(std::string("3 Enter ") + offer.number + " Enter");
        visit(run, game, ise_castle);
        EXPECT_EQ(run.ending(), "stopped at number entry");
        EXPECT_EQ(game.hero.items, items);
        EXPECT_EQ(game.hero.gold, gold_after);
        // Nothing printed either way: the next header shows the gold.
        EXPECT_EQ(run.screen_text(),
                  rows({"GOLD- " + std::to_string(static_cast<int>(gold_after)), kMenu})
                      .put(1, 15, ise_castle.name)
                      .text());
      }
    }
  }
}

TEST(WorldTowns, AnswersCompareAsNumbers) {
  struct Case {
    const char* script;
    const game::CastleTown* town;
    std::vector<std::string> lines;  // the screen where the next answer is asked
    Number gold_after;
  };
  const Case cases[] = {
      // 2.0 is the arms shop.
      {"2.0 Enter",
       &ise_castle,
       {"GOLD- 150     ISE CASTLE", std::string(kMenu) + "2.0", "1)NINJA GARB   O7   $32",
        "2)HELMET       ^4   $50", "3)HARD HAT     ^5   $95", "4)SWORD        !10  $100",
        "5)MACE         !13  $150", "6)NINJATO      !16  $210", "7)LIGHT MAIL   O16  $320",
        "8)KURAGUAMA    !22  $380", "9)STEEL HELMET ^10  $380", "BUY WHAT-? "},
       150},
      // Answers that choose nothing show the menu again on a cleared screen.
      {"2.5 Enter", &ise_castle, {"GOLD- 150     ISE CASTLE", kMenu}, 150},
      {"0 Enter", &ise_castle, {"GOLD- 150     ISE CASTLE", kMenu}, 150},
      {"Enter", &ise_castle, {"GOLD- 150     ISE CASTLE", kMenu}, 150},
      {"-1 Enter", &mikawa_castle, {"GOLD- 150     MIKAWA CASTLE", kMenu}, 150},
      {"5 Enter", &mikawa_castle, {"GOLD- 150     MIKAWA CASTLE", kMenu}, 150},
      {"1.5 Enter", &mikawa_castle, {"GOLD- 150     MIKAWA CASTLE", kMenu}, 150},
      // At "BUY WHAT-" 4 is an offer, not the way out: SWORD here, STEEL HELMET (too dear) there.
      {"2 Enter 4 Enter", &ise_castle, {"GOLD- 50      ISE CASTLE", kMenu}, 50},
      {"2 Enter 4 Enter", &mikawa_castle, {"GOLD- 150     MIKAWA CASTLE", kMenu}, 150},
      {"2 Enter 0 Enter", &ise_castle, {"GOLD- 150     ISE CASTLE", kMenu}, 150},
      {"2 Enter 10 Enter", &ise_castle, {"GOLD- 150     ISE CASTLE", kMenu}, 150},
      {"2 Enter 9 Enter", &mikawa_castle, {"GOLD- 150     MIKAWA CASTLE", kMenu}, 150},
      {"2 Enter 1.5 Enter", &ise_castle, {"GOLD- 150     ISE CASTLE", kMenu}, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.town->name) + ": " + c.script);
    game::Game game = town_game(*c.town, 150);
    console::HeadlessRun run(c.script);
    visit(run, game, *c.town);
    EXPECT_EQ(run.ending(), "stopped at number entry");
    EXPECT_EQ(run.screen_text(), rows(c.lines).text());
    EXPECT_EQ(game.hero.gold, c.gold_after);
    EXPECT_EQ(game.hero.row, c.town->square.row);
  }
}

TEST(WorldTowns, FourLeavesOneRowAboveTheSquare) {
  for (const game::CastleTown* town : {&ise_castle, &mikawa_castle}) {
    for (const char* answer : {"4", "4.0", "4E0"}) {
      SCOPED_TRACE(std::string(town->name) + ": " + answer);
      game::Game game = town_game(*town, 50);
      game::Game expected = game;
      expected.hero.row = town->square.row - 1;
      expected.input.menu_choice = 4;
      console::HeadlessRun run(std::string(answer) + " Enter");
      visit(run, game, *town);
      // The town step is over: back in the calling pass.
      EXPECT_EQ(run.ending(), "exit 0");
      EXPECT_EQ(game, expected);
      // The last menu stays on the screen, the cursor below it.
      EXPECT_EQ(run.screen_text(),
                rows({"GOLD- 50", std::string(kMenu) + answer}).put(1, 15, town->name).text());
      EXPECT_EQ(run.screen().cursor_row(), 3);
      EXPECT_EQ(run.screen().cursor_column(), 1);
    }
  }
}

// Through the calling pass: a step onto the square, a helmet and the inn, and the next pass.
TEST(WorldTowns, LeavingForTheNextPass) {
  struct Case {
    const game::CastleTown* town;
    game::Game game;  // one row above the square
    game::Entry pass;
    Number gold;
    const char* script;
    game::Gear helmet;
    ExpectedScreen picture;
    std::string status;
  };
  // The helmets named as Gear: g++ 12 misreads bare pairs here as uninitialised when optimising.
  const Case cases[] = {
      {&ise_castle, forest_game(18, 33), game::Entry::kForestPass, 60,
       "2 2 Enter 2 Enter 1 Enter 4 Enter none", game::Gear{"HELMET", 4}, forest_screen(),
       status_line("25 / 25", "13", "12", "10 / 10", "1")},
      {&mikawa_castle, eastern_game(16, 39), game::Entry::kEasternPass, 390,
       "2 2 Enter 4 Enter 1 Enter 4 Enter none", game::Gear{"STEEL HELMET", 10}, eastern_screen(),
       status_line("25 / 25", "13", "18", "10 / 10", "1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.town->name);
    game::Game game = c.game;
    game.hero.hp = 5;
    game.hero.gold = c.gold;
    const game::WorldState world = game.world;
    console::HeadlessRun run(c.script);
    play_from(run, game, c.pass, quiet_seed({60}));
    EXPECT_EQ(run.ending(), "stopped at key poll");
    EXPECT_EQ(game.hero.row, c.town->square.row - 1);
    EXPECT_EQ(game.hero.column, c.town->square.column);
    EXPECT_EQ(game.hero.helmet, c.helmet);
    EXPECT_EQ(game.hero.gold, 0);
    EXPECT_EQ(game.world, world);
    // The end of the menu line and the answer stay right of the picture; the status line shows
    // the inn's hit points and the defence total with the helmet.
    ExpectedScreen expected = c.picture;
    EXPECT_EQ(run.screen_text(), expected.put(2, 41, "EAVE? 4")
                                     .put(21, 1, c.status)
                                     .glyph(c.town->square.row - 1, c.town->square.column)
                                     .text());
  }
}

TEST(WorldTowns, MoveKeysTypedAheadAreTheFirstDigitsOfTheMenuAnswer) {
  struct Case {
    const char* script;
    const char* typed;  // what the menu line shows after its prompt
    int row;            // a row below the menu
    const char* text;   // and what it shows
  };
  const Case cases[] = {
      // The second "2" was pressed while walking onto the square: the arms shop.
      {"2 +2 Enter", "2", 12, "BUY WHAT-?"},
      // Three keys pressed ahead: the first moves, the other two wait as the answer's digits.
      {"+2 +2 +6", "26", 3, ""},
      // A number cannot go on after a leading 0: the 8 is dropped.
      {"2 +0 +8", "0", 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    game::Game game = forest_game(18, 33);
    console::HeadlessRun run(c.script);
    play_from(run, game, game::Entry::kForestPass, quiet_forest_seed(1));
    EXPECT_EQ(run.ending(), "stopped at number entry");
    EXPECT_EQ(game.hero.row, 19);
    EXPECT_EQ(run.row_text(1), "GOLD- 50      ISE CASTLE");
    EXPECT_EQ(run.row_text(2), std::string(kMenu) + c.typed);
    EXPECT_EQ(run.row_text(c.row), c.text);
  }
}

}  // namespace
