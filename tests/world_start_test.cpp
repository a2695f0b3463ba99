// The start of the game: the first forest pass, the village's first screen, and the same run
// through the darvik-replay tool.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "console/headless.h"
#include "game/game.h"
#include "tests/world_support.h"

namespace {

using namespace world_test;

// Colours of the map rows: the picture's colour over columns 1-40.
void expect_map_colours(const console::HeadlessRun& run, char colour, int skip_row = 0) {
  for (int r = 1; r <= 20; ++r) {
    if (r == skip_row) continue;
    EXPECT_EQ(run.row_colours(r), colour_row(colour, 40)) << "row " << r;
  }
}

TEST(WorldStart, FirstPassIsTheForestAtFifteenTwenty) {
  // No token at all: the run stops at the first key poll, which is the forest's.
  console::HeadlessRun run("");
  game::Game game;
  play_from_start(run, game);

  EXPECT_EQ(run.ending(), "stopped at key poll");
  // The erased glyph still shows as a character in the text.
  EXPECT_EQ(run.screen_text(), forest_screen().put(21, 1, kStartStatusLine).glyph(15, 20).text());
  expect_map_colours(run, '6', 15);
  EXPECT_EQ(run.row_colours(15), with_colour(colour_row('6', 40), 20, '0'));
  EXPECT_EQ(run.row_colours(21), colour_row('f', 64));
  EXPECT_EQ(run.screen().cursor_row(), 16);
  EXPECT_EQ(run.screen().cursor_column(), 1);

  EXPECT_EQ(game.world.area, 1);
  EXPECT_EQ(game.world.subarea, 1);
  EXPECT_EQ(game.hero.gold, 50);
  EXPECT_EQ(game.hero.helmet, (game::Gear{"", 0}));
  for (const std::string& item : game.hero.items) EXPECT_EQ(item, "");
}

TEST(WorldStart, NoKeyGoesStraightIntoTheVillage) {
  console::HeadlessRun run("none");
  run.play(game::start_new_game);

  EXPECT_EQ(run.ending(), "stopped at key poll");
  // The village picture covers the forest's wholly.
  EXPECT_EQ(run.screen_text(), village_screen().put(21, 1, kStartStatusLine).glyph(15, 20).text());
  EXPECT_EQ(run.row_colours(3), colour_row('2', 40).replace(25, 4, "6666"));
  EXPECT_EQ(run.row_colours(4), colour_row('2', 40).replace(24, 6, "666666"));
  EXPECT_EQ(run.row_colours(6), with_colour(colour_row('2', 40), 28, '1'));
  EXPECT_EQ(run.row_colours(15), with_colour(colour_row('2', 40), 20, '0'));
  EXPECT_EQ(run.row_colours(21), colour_row('f', 64));
  EXPECT_TRUE(run.events().empty());
}

TEST(WorldStart, SeededFromTheTimeOfDay) {
  // 3600 s is a whole number of clock ticks. The village neither resets nor draws the roll, so
  // the first pass's roll is still there at the village's key poll.
  const long long roll = rolls_after(3600, 60, 1)[0];
  ASSERT_TRUE(roll < 27 || roll > 29);
  console::HeadlessRun run("6", 3600);
  game::Game game;
  play_from_start(run, game);
  EXPECT_EQ(game.world.subarea, 1);
  EXPECT_EQ(game.hero.column, 21);
  EXPECT_EQ(game.input.encounter_roll(), roll);
}

TEST(WorldStart, ReplayToolShowsTheVillageWithTheElderInBlue) {
  std::string colours;
  colours += colour_row('2', 40) + "\n";
  colours += colour_row('2', 40) + "\n";
  colours += colour_row('2', 40).replace(25, 4, "6666") + "\n";
  colours += colour_row('2', 40).replace(24, 6, "666666") + "\n";
  colours += colour_row('2', 40) + "\n";
  colours += with_colour(colour_row('2', 40), 28, '1') + "\n";
  for (int r = 7; r <= 20; ++r) {
    colours += (r == 15 ? with_colour(colour_row('2', 40), 20, '0') : colour_row('2', 40)) + "\n";
  }
  colours += colour_row('f', 64) + "\n";
  for (int r = 22; r <= 30; ++r) colours += colour_row('0', 0) + "\n";
  const std::string screen = village_screen().put(21, 1, kStartStatusLine).glyph(15, 20).text();

  const std::string tail = "cursor 16 1 colour 0\nstopped at key poll\n";
  for (const auto& [options, expected] :
       {std::pair{"--colours", screen + colours + tail}, std::pair{"", screen + tail}}) {
    SCOPED_TRACE(options);
    const console_test::ReplayResult result = replay(options, "none");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected);
  }
}

}  // namespace
