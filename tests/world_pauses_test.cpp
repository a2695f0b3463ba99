// How long the game's timed pauses last, read on the headless clock, which only a pause that runs
// out moves on: a blow's, an enemy's, the elder's lines' and the defeat scene's.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/headless.h"
#include "game/battle.h"
#include "game/game.h"
#include "tests/world_support.h"

namespace {

using namespace world_test;
using namespace world_test::battle_fixtures;

// The hero's blow leaves a BUSHWACKER standing, so that he strikes back.
void one_bushwacker(console::HeadlessRun& run) {
  game::Game game = battle_game({kBushwacker, kNone, kNone});
  play_battle(run, game, find_draws({plain_hit(), plain_hit()}));
}
void on_the_elders_square(console::HeadlessRun& run) {
  game::Game game = village_game(7, 28);
  play_from(run, game, game::Entry::kVillageLoop, 1);
}
// A village pass that ends below 1 hit point runs the defeat scene.
void beaten_in_the_village(console::HeadlessRun& run) {
  game::Game game = village_game(15, 20);
  game.hero.hp = -1;
  play_from(run, game, game::Entry::kVillageLoop, 1);
}

TEST(WorldPauses, EachTimedPauseLastsItsSeconds) {
  struct Case {
    const char* what;
    std::function<void(console::HeadlessRun&)> play;
    const char* script;  // every timed pause on the way runs out
    const char* ending;
    double seconds;  // the clock from 0 when the run stops
  };
  const Case cases[] = {
      // The run stops in the pause of the BUSHWACKER's blow.
      {"the hero's blow: 1 s", one_bushwacker, "1 Enter 1 Enter wait", "stopped at pause", 1},
      // MAGIC does nothing; the run stops at the next round's command.
      {"an enemy's blow: 1 s", one_bushwacker, "3 Enter wait", "stopped at number entry", 1},
      {"the elder's first three lines: 3 s each", on_the_elders_square, "8 wait wait wait",
       "stopped at key wait", 9},
      {"the defeat scene's four lines: 3 s each", beaten_in_the_village, "none wait wait wait wait",
       "stopped at key poll", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    console::HeadlessRun run(c.script, 0);
    c.play(run);
    EXPECT_EQ(run.ending(), c.ending);
    EXPECT_DOUBLE_EQ(run.backend().time_of_day(), c.seconds);
  }
}

}  // namespace
