// The whole game's main road in one scripted run from the very start: the elder, the lost ambush
// and the heal, the forest, a helmet from ISE CASTLE, the cave's two finds, the eastern area,
// MIKAWA CASTLE, a level-up and the defeat that ends the game. Each milestone's screen is
// compared whole, from a run of the script up to that point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/headless.h"
#include "game/game.h"
#include "tests/world_support.h"

namespace {

using namespace world_test;

// The clock's time of day, which seeds the random source: a road whose fights on the way can all
// be fled, so the first level comes after MIKAWA CASTLE.
constexpr double kTime = 42;

// Each leg goes on from the state the legs before it left, so the order of the rows is part of the
// test. All rolls come from one random source seeded with kTime, and moves draw from it as well as
// fights. An extra or missing key early on therefore shifts the fights that later legs answer, and
// every leg after the change has to be worked out again. The long runs of "8 2" are steps back and
// forth that use up draws until a fight starts.
TEST(WorldMainRoad, FromTheStartToTheEnd) {
  // Shared by the cave and the eastern area. The GIANT RAT and the two GIANT CENTEPEDEs met
  // between those milestones are fled without losing a hit point, so 5 of 25 stands in both.
  const std::string hurt = status_line("5 / 25", "13", "12", "10 / 10", "1");
  // The expected screens keep what later drawing does not cover. The town's menu has the L of
  // "4)LEAVE? 4" in column 40, so a 40-column picture leaves "EAVE? 4" from column 41. The
  // password's message is 23 letters long and the medicine's 21, which leaves "D!". The find order
  // also fixes the slots: the password is stored first, so the medicine lands in slot 4, where the
  // level-up leg uses it. That leg wins 14, 5 and 5 experience; the level comes at 24, not yet at
  // 19.
  const Milestone road[] = {
      {"the start", "none  # the first forest pass goes straight into the village",
       "stopped at key poll", village_screen().put(21, 1, kStartStatusLine).glyph(15, 20).text()},
      {"the elder", R"(
        8 8 8 8 8 8 8 8 8  6 6 6 6 6 6 6 6  # up to the elder and onto his square
        wait wait wait                      # his first three lines, then a wait for a key
       )",
       "stopped at key wait",
       story_screen(village_screen().put(21, 1, kStartStatusLine).glyph(6, 27), kElderLines)
           .text()},
      {"the lost ambush", R"(
        Shift                                  # the ambush
        1 Enter 1 Enter  wait  wait wait wait  # a critical hit on the TOP NINJA; all three strike
        1 Enter 1 Enter  wait  wait wait wait  # one more blow at him, and the hero is beaten
        wait wait wait                         # the ninjas' talk and the elder's last words
       )",
       "stopped at pause",
       story_screen(battle_screen("DARVIK  -16 / 25    10 / 10",
                                  {"TOP NINJA 28", "ASSASIN 40", "ASSASIN 40"}),
                    kDefeatLines)
           .text()},
      {"the heal", "wait  # healed, on a cleared screen, still on the elder's square",
       "stopped at key poll", village_screen().put(21, 1, kStartStatusLine).text()},
      {"the forest", "2 2 2 2 2 2 2 2 2 2 2 2 2 2 2  # down through the open gate",
       "stopped at key poll", forest_screen().put(21, 1, kStartStatusLine).glyph(11, 10).text()},
      {"ISE CASTLE", R"(
        6 6 6 6 6 6 6 6 6 6            # east along row 11
        4 Enter                        # a BUSHWACKER: fled
        6 6 6 6 6 6 6 6 6 6 6 6 6  2 2 2
        4 Enter wait  4 Enter          # a BUSHWACKER: a flight that fails, a critical hit, a flight
        2 2 2 2 2                      # onto the town's square
        2 Enter  2 Enter               # the arms shop: the HELMET for all 50 gold
       )",
       "stopped at number entry",
       ExpectedScreen()
           .put(1, 1, "GOLD- 0       ISE CASTLE")
           .put(2, 1, "1)INN 10$     2)ARMS     3)GUILD     4)LEAVE?")
           .text()},
      {"the cave's two finds", R"(
        4 Enter                                          # leave the town
        8 8 8 8 8 8 8 8 8 8 8 8  4 4 4 4 4 4 4 4 4 4 4 4 4  # to the cave mouth, and in
        8  4 4 4 4 4 4 4 4 4 4 4 4 4 4                   # the password
        2 2 2 2 2 2 2 2 2 2 2 2 2  6 6 6 6 6 6           # the medicine
       )",
       "stopped at key poll",
       cave_screen()
           .put(2, 41, "EAVE? 4")
           .put(21, 1, hurt)
           .glyph(18, 12)
           .put(25, 1, "YOU FOUND A MEDICINE!D!")
           .text()},
      {"the eastern area", R"(
        8  4 Enter                        # a GIANT RAT: fled
        8 8 8 8 8 8 8 8 8 8 8  6 6 6 6 6
        4 Enter                           # two GIANT CENTEPEDEs: fled
        6 6                               # onto the exit: one forest pass beside the mouth
        2  6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6  # along row 7 and over the east edge
       )",
       "stopped at key poll",
       eastern_screen()
           .put(1, 50, "GIANT CENTEPEDE 14")
           .put(3, 50, "GIANT CENTEPEDE 14")
           .glyph(7, 1)
           .glyph(7, 41)
           .put(21, 1, hurt)
           .text()},
      {"MIKAWA CASTLE", R"(
        6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6
        2 2 2 2 2 2 2 2 2 2               # onto the town's square
        2 Enter                           # the arms shop
       )",
       "stopped at number entry",
       lines_from(
           {}, 1,
           {"GOLD- 0       MIKAWA CASTLE", "1)INN 10$     2)ARMS     3)GUILD     4)LEAVE? 2",
            "1)NINJATO      !16  $210", "2)LIGHT MAIL   O16  $320", "3)KURAGUAMA    !22  $380",
            "4)STEEL HELMET ^10  $380", "5)GREAT SWORD  !29  $600", "6)STEEL BLADE  !32  $940",
            "7)CHAIN MAIL   O22  $960", "8)GREAT HELMET ^20  $1040", "BUY WHAT-?"})
           .text()},
      {"a level-up", R"(
        0 Enter  4 Enter                  # nothing bought, and out
        8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2
        # two SOSHU RAPAs, fought this time, with the medicines
        2 Enter 1 Enter  wait wait
        1 Enter 1 Enter  wait  wait wait
        1 Enter 1 Enter  wait  wait wait
        2 Enter 2 Enter  wait wait
        1 Enter 1 Enter  wait  wait wait
        1 Enter 1 Enter  wait  wait wait
        2 Enter 4 Enter  wait wait        # the cave's medicine, in slot 4
        1 Enter 1 Enter  wait wait
        1 Enter 2 Enter  wait wait
        1 Enter 2 Enter  wait wait
        1 Enter 2 Enter  wait wait
        1 Enter 2 Enter  wait Shift       # won: 14 experience
        8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8
        1 Enter 1 Enter  wait wait  1 Enter 1 Enter  wait Shift  # a BUSHWACKER: 5 more
        2 8 2 8 2 8 2 8 2 8 2 8
        1 Enter 1 Enter  wait wait  1 Enter 1 Enter  wait Shift  # another, and the level
       )",
       "stopped at key wait",
       battle_screen("DARVIK   8 / 25    10 / 10", {"BUSHWACKER 10"},
                     {"1)FIGHT 2)ITEMS 3)MAGIC 4)FLEE1", "WHICH ENEMY  1-31", "YOU HIT HIM 10",
                      "YOU GAINED 5 AND 2 GOLD", "YOU GAINED A LEVEL......"})
           .text()},
      {"the new level on the next pass", "Shift", "stopped at key poll",
       eastern_screen()
           .put(1, 50, "BUSHWACKER 10")
           .put(21, 1, status_line("28 / 28", "14", "13", "11 / 11", "2"))
           .glyph(15, 39)
           .text()},
      {"the defeat", R"(
        2 8 2 8 2 8 2 8 2 8 2 8 2 8 2 8 2
        # a SOSHU RAPA, and nothing done against it
        3 Enter wait  3 Enter wait  3 Enter wait  3 Enter wait  3 Enter wait
        3 Enter wait  3 Enter wait  3 Enter wait  3 Enter wait
       )",
       "stopped at program end",
       battle_screen("DARVIK  -18 / 28    11 / 11", {"SOSHU RAPA 25"})
           .put(30, 1, "Press any key to continue")
           .text()},
  };

  // Plays and checks the milestones, and hands back the script for the run below. That text has to
  // end in white space, because "Enter" is appended to it directly and would otherwise merge with
  // the last word.
  const std::string script = play_road(road, kTime);

  // A key ends the program, with the last battle's screen still shown.
  console::HeadlessRun run(script + "Enter", kTime);
  // A new run from the very start, not a continuation of the last milestone. It needs the same
  // kTime, or the fights would no longer match the keys.
  run.play(game::start_new_game);
  EXPECT_EQ(run.ending(), "exit 0");
  // Refused draws and erases are recorded as events too, so this single entry also shows that the
  // whole road, with its step over the forest's east edge, raised no error report.
  EXPECT_EQ(run.events(), std::vector<std::string>{"program end"});
  // Compares with the last row of the road, so a milestone added after the defeat would change
  // what is expected here. The screen still shows -18 of 28, since hit points are not stopped at
  // zero: nine turns of choice 3 cost the hero 46.
  EXPECT_EQ(run.screen_text(), road[std::size(road) - 1].screen);
}

}  // namespace
