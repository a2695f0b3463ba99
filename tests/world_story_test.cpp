// The village's story: the elder's words, the ambush, the defeat and the heal that opens the
// gate, played from the game's start; a won ambush that starts again; a fight lost on the game's
// very first forest pass; and the heal once more for a hero who comes back at 0 hit points.
#include <gtest/gtest.h>

#include <string>

#include "console/headless.h"
#include "game/game.h"
#include "tests/world_support.h"

namespace {

using namespace world_test;

const std::array<std::string, 3> kAmbush = {"TOP NINJA 55", "ASSASIN 40", "ASSASIN 40"};

// The first forest pass takes no key; the hero walks from (15,20) up to row 6 and right onto the
// elder at (6,28). The keys that end the scene's three pauses and its wait (3, Enter, 3, Enter)
// are the ambush's first two command answers. Those two rounds choose no command; the six enemy
// blows (10, 7, 7, then 10, 7, 7) take 25 hit points to -23, and the third round returns. The
// keys that end the defeat scene's pauses move the hero after the heal, down to the open gate.
TEST(WorldStory, FromTheStartThroughTheAmbushAndTheHealIntoTheForest) {
  const double time = time_for_draws(std::vector<Draw>(6, plain_hit()));
  const Milestone story[] = {
      {"the elder's words", "none " + times(9, "8") + times(8, "6") + "3 Enter 3",
       "stopped at key wait",
       // The hero's erased glyph stays in the text of (6,27), in colour 0.
       story_screen(village_screen().glyph(6, 27).put(21, 1, kStartStatusLine), kElderLines).text(),
       [](const console::HeadlessRun& run, const game::Game&) {
         EXPECT_EQ(run.row_colours(6)[27], 'f');  // the hero, drawn over the elder
         for (int row = 25; row <= 28; ++row)
           EXPECT_EQ(run.row_colours(row).substr(0, 70), std::string(70, 'f'));
       }},
      // Round 2's answer was typed during the scene; the run stops in its last blow's pause.
      {"the ambush's second round", "Enter " + times(5, "wait"), "stopped at pause",
       battle_screen("DARVIK   1 / 25    10 / 10", kAmbush,
                     {"1)FIGHT 2)ITEMS 3)MAGIC 4)FLEE3", "YOU WERE HIT 10", "YOU WERE HIT 7",
                      "YOU WERE HIT 7"})
           .text()},
      // The third round shows the hero at -23 and returns; the defeat scene runs under it.
      {"the defeat scene", "wait 2 2 2", "stopped at pause",
       story_screen(battle_screen("DARVIK  -23 / 25    10 / 10", kAmbush), kDefeatLines).text(),
       [](const console::HeadlessRun&, const game::Game& game) {
         EXPECT_EQ(game.world.elder_scene_done, 0);
       }},
      // Out of the gate at (21,28) and into the forest at (11,10), two forest passes on.
      {"healed, into the forest", times(12, "2") + "none", "stopped at key poll",
       forest_screen().put(21, 1, kStartStatusLine).glyph(11, 10).text(),
       [](const console::HeadlessRun&, const game::Game& game) {
         EXPECT_EQ(game.world.elder_scene_done, 1);
         EXPECT_EQ(game.hero.hp, 25);
         EXPECT_EQ(game.hero.items,
                   (std::array<std::string, 5>{"MEDICINE", "MEDICINE", "", "", ""}));
         EXPECT_EQ(game.world.subarea, 0);
         EXPECT_EQ(game.hero.row, 11);
         EXPECT_EQ(game.hero.column, 10);
       }},
  };
  const std::string script = play_road(story, time);

  // darvik-replay plays the same run to the same end.
  console::HeadlessRun run(script, time);
  game::Game game;
  play_from_start(run, game);
  const console_test::ReplayResult replayed =
      replay("--time " + std::to_string(static_cast<int>(time)), script);
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(replayed.out, run.report(false));
}

// A hero strong enough to beat the ambush in three rounds; the enemies do 1 a blow. Before any
// random encounter the rewards are 0, and the hero still stands on the elder's square.
TEST(WorldStory, AWonAmbushPaysNothingAndStartsAgainUnlessTheHeroMoves) {
  const RandomStart start =
      find_draws({plain_hit(), any_hit(), plain_hit(), plain_hit(), plain_hit(), any_hit(),
                  any_hit(), plain_hit(), plain_hit()});
  const std::string to_victory =
      "8 wait wait wait Shift "
      "1 Enter 1 Enter wait wait wait "
      "1 Enter 2 Enter wait wait "
      "1 Enter 3 Enter wait";
  const auto play = [&](console::HeadlessRun& run, game::Game& game) {
    game = village_game(7, 28);
    game.hero.attack_total = 100;
    game.hero.defence_total = 100;
    run.play([&](console::Console& con) {
      start_random(con, start);
      game::run_from(game, con, game::Entry::kVillageLoop);
    });
  };
  const std::string status = status_line("22 / 25", "100", "100", "10 / 10", "1");

  {
    console::HeadlessRun run(to_victory, 0);
    game::Game game;
    play(run, game);
    EXPECT_EQ(run.ending(), "stopped at key wait");
    EXPECT_EQ(run.row_text(12), "YOU HIT HIM 92");
    EXPECT_EQ(run.row_text(13), "YOU GAINED 0 AND 0 GOLD");
  }

  struct Case {
    const char* key;
    std::string ending;
    ExpectedScreen screen;
    Number row;
  };
  const Case cases[] = {
      // The key is taken by the next pass and moves nothing: the elder speaks again.
      {"Enter", "stopped at pause", village_screen().put(25, 1, kElderLines[0]), 6},
      {"2", "stopped at key poll", village_screen().glyph(7, 28), 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    console::HeadlessRun run(to_victory + " " + c.key, 0);
    game::Game game;
    play(run, game);
    EXPECT_EQ(run.ending(), c.ending);
    ExpectedScreen expected = c.screen;
    // What the last round printed beside the picture stays.
    EXPECT_EQ(run.screen_text(), expected.put(21, 1, status).put(5, 50, "ASSASIN 40").text());
    EXPECT_EQ(game.hero.row, c.row);
    EXPECT_EQ(game.hero.exp_needed, 20);
    EXPECT_EQ(game.hero.gold, 50);
    EXPECT_EQ(game.world.elder_scene_done, 0);
  }
}

// The first forest pass takes a "8" that rolls 27: the ARMED BANDIT does 17 a blow, so two rounds
// without a command leave the hero at -9. The village's first pass then runs the defeat scene,
// and the elder's never.
TEST(WorldStory, AFightLostOnTheFirstForestPassGoesStraightToTheHeal) {
  const double time = time_for_draws(
      {roll_of(60, 27), plain_hit(), any_hit(), any_hit(), plain_hit(), any_hit(), any_hit()});
  const std::string lost = "8 3 Enter wait 3 Enter wait none";
  {
    console::HeadlessRun run(lost, time);
    game::Game game;
    play_from_start(run, game);
    EXPECT_EQ(run.ending(), "stopped at pause");
    EXPECT_EQ(run.screen_text(), village_screen()
                                     .put(21, 1, status_line("-9 / 25", "13", "8", "10 / 10", "1"))
                                     .glyph(14, 20)
                                     .put(1, 50, "ARMED BANDIT 40")
                                     .put(25, 1, kDefeatLines[0])
                                     .text());
  }
  console::HeadlessRun run(lost + " wait wait wait wait none", time);
  game::Game game;
  play_from_start(run, game);
  EXPECT_EQ(run.ending(), "stopped at key poll");
  EXPECT_EQ(game.world.elder_scene_done, 1);
  EXPECT_EQ(game.hero.hp, 25);
  EXPECT_EQ(run.screen_text(), village_screen().put(21, 1, kStartStatusLine).glyph(14, 20).text());
}

// After the heal the hero can come back at 0 hit points (a victory or a flight left him there):
// the first village pass heals him again, and the two MEDICINE go into the lowest free slots,
// replacing nothing the hero holds.
TEST(WorldStory, AVillageEnteredAtZeroHitPointsAfterTheHealHealsAgain) {
  using Slots = std::array<std::string, 5>;
  struct Case {
    const char* name;
    Slots before;
    Slots after;
  };
  const Case cases[] = {
      {"three free",
       {"BODY HEALER", "SMOKE BOMB", "PASSWORD", "", ""},
       {"BODY HEALER", "SMOKE BOMB", "PASSWORD", "MEDICINE", "MEDICINE"}},
      {"one free, between",
       {"BODY HEALER", "SMOKE BOMB", "", "PASSWORD", "MEDICINE"},
       {"BODY HEALER", "SMOKE BOMB", "MEDICINE", "PASSWORD", "MEDICINE"}},
      {"none free",
       {"BODY HEALER", "SMOKE BOMB", "PASSWORD", "SMOKE BOMB", "BODY HEALER"},
       {"BODY HEALER", "SMOKE BOMB", "PASSWORD", "SMOKE BOMB", "BODY HEALER"}},
  };
  // From (11,10) a "2" onto the forest's village entrance, the forest pass at the gate's cell,
  // then the village's first pass.
  const std::string entered = "2 none none ";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto play = [&](console::HeadlessRun& run, game::Game& game) {
      game = forest_game(11, 10);
      game.world.elder_scene_done = 1;
      game.hero.hp = 0;
      game.hero.items = c.before;
      play_from(run, game, game::Entry::kForestPass, quiet_seed({60}));
    };
    {
      console::HeadlessRun run(entered + "wait wait wait");
      game::Game game;
      play(run, game);
      EXPECT_EQ(run.ending(), "stopped at pause");
      EXPECT_EQ(run.screen_text(),
                story_screen(village_screen()
                                 .put(21, 1, status_line("0 / 25", "13", "8", "10 / 10", "1"))
                                 .glyph(20, 20),
                             kDefeatLines)
                    .text());
      EXPECT_EQ(game.hero.items, c.before);
    }
    console::HeadlessRun run(entered + "wait wait wait wait none");
    game::Game game;
    play(run, game);
    EXPECT_EQ(run.ending(), "stopped at key poll");
    EXPECT_EQ(game.hero.hp, 25);
    EXPECT_EQ(game.hero.items, c.after);
    EXPECT_EQ(game.world.elder_scene_done, 1);
    EXPECT_EQ(run.screen_text(),
              village_screen().put(21, 1, kStartStatusLine).glyph(20, 20).text());
  }
}

}  // namespace
