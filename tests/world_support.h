// Shared by the world tests: expected screens built cell by cell, ready-made games and seeds.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/headless.h"
#include "console/random_source.h"
#include "game/battle.h"
#include "game/game.h"
#include "game/state.h"
#include "tests/console_support.h"

namespace world_test {

using console::Number;
using console_test::replay;
using console_test::times;

// clang-format off
// The pictures as the player sees them, one string per screen row.
inline constexpr std::array<std::string_view, 20> kForestRows = {
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  1
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  2
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  3
    "TTTTTTTTTTTTTTTTT        TTTTTTTTTTTTTTT",  //  4
    "TTTTTT                          TTTTTTTT",  //  5
    "TTTTTT                          TTTTTTTT",  //  6
    "TTTTTT     TTTTTTTTTTT          TTTTTTTT",  //  7
    "TTTTTT     TTTTTTTTTTTTTT       TTTTTTTT",  //  8
    "TTTTTT     TTTTTTTTTTTTTT       TTTTTTTT",  //  9
    "TTTTTT     TTTTTTTTTTTTTT       TTTTTTTT",  // 10
    "TTTTTT       TTTTTTTTTTTT       TTTTTTTT",  // 11
    "TTTTTT   @   TTTTTTTTTTTT       TTTTTT  ",  // 12
    "TTTTTT       TTTTTTTTTTTT       TTT     ",  // 13
    "TTTTTTTTTTTTTTTTTTTTTTTTT               ",  // 14
    "TTTTTTTTTTTTTTTT                        ",  // 15
    "TTTTTTTTTTTTTTT                         ",  // 16
    "TTTTTTTTTTTTTT                          ",  // 17
    "TTTTTTTTTTTTT                          /",  // 18
    "TTTTTTTTTTTT                    #     / ",  // 19
    "TTTTTTTTTTT                          /  ",  // 20
};
inline constexpr std::array<std::string_view, 20> kVillageRows = {
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  1
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  2
    "TTTTTTTTTTTTTTTTTTTTTTTTT    TTTTTTTTTTT",  //  3
    "TTTTTTTTTTTTTTTTTTTTTTTT      TTTTTTTTTT",  //  4
    "TTTTTTTTTTTTTTTTTTTTTT          TTTTTTTT",  //  5
    "TTTTTTTTTTTTTTTTTTTTTT          TTTTTTTT",  //  6
    "TTTTTTTTTTTTTTTTTTTTTT          TTTTTTTT",  //  7
    "TTTTTTTTTTTTTTTTTTTTTTTTT       TTTTTTTT",  //  8
    "TTTTTTTTTTTTTTTTTTTTTTTTT       TTTTTTTT",  //  9
    "TTTTTTTTTTTTTTTTTTTTTTTTT       TTTTTTTT",  // 10
    "TTTTTTTTTTTTTTTTTTTTTTTTT       TTTTTTTT",  // 11
    "TTTTTT                          TTTTTTTT",  // 12
    "TTTTTT                          TTTTTTTT",  // 13
    "TTTTTTTTT    TTTTTTTTTTTT       TTTTTTTT",  // 14
    "TTTT                                TTTT",  // 15
    "TTTT                                TTTT",  // 16
    "TTTT                                TTTT",  // 17
    "TTTT                                TTTT",  // 18
    "TTTTTTTTTTTTTTTT       TTTTTTTTTTTTTTTTT",  // 19
    "TTTTTTTTTTTTTTTT--   --TTTTTTTTTTTTTTTTT",  // 20
};
inline constexpr std::array<std::string_view, 20> kCaveRows = {
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  1
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  2
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  3
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  //  4
    "TTTT @   TTTTTTTT               TTTTTTTT",  //  5
    "TTTT     TTTTTTTT O             TTTTTTTT",  //  6
    "TTTTTTT  TTTTTTTTTTTTTTTTTTTT   TTT  TTT",  //  7
    "TTTTTTT    TTTTTTTTTTTTTTTTTT   TTT @TTT",  //  8
    "TTTTTTT    TTTTTTTTTTTTTTTTTT   TTT  TTT",  //  9
    "TTTTTTTTT             TTTTTTT   TTT  TTT",  // 10
    "TTTTTTTTT             TTTTTTT        TTT",  // 11
    "TTTTTTTTT  TTTTTTTTT  TTTTTTT   TTTTTTTT",  // 12
    "TTTTTTT    TTTTTTTTT  TTTTTTT   TTTTTTTT",  // 13
    "TTTTTTT @  TTTTTTTTT  TTTTTTT   TTTTTTTT",  // 14
    "TTTTTTTTTTTTTTTTTTTT            TTTTTTTT",  // 15
    "TTTTTTTTTTTTTTT                 TTTTTTTT",  // 16
    "TTTTTTTTTT          TTTTTTTTTT        TT",  // 17
    "TTTTTTTTTT @      TTTTTTTTTTTT      @ TT",  // 18
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  // 19
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  // 20
};
// The blanks at the ends of rows 12-19 are drawn too.
inline constexpr std::array<std::string_view, 20> kEasternRows = {
    "TTTTTTTTTTTTTTTTTTTTTTT     TTTTTTTTTTTT",  //  1
    "TTTTTTTTT       TTTTTTT==O==TTTTTTTTTTTT",  //  2
    "TTTTTTT                         TTTTTTTT",  //  3
    "TTTT                             TTTTTTT",  //  4
    "TTTT        /-------\\             TTTTTT",  //  5
    "TTT        |         \\            TTTTTT",  //  6
    "TTT        |          \\            TTTTT",  //  7
    "TT         |           |           TTTTT",  //  8
    "TT         |           |            TTTT",  //  9
    "T          |           |            TTTT",  // 10
    "T          |           |             TTT",  // 11
    "           |           \\                ",  // 12
    "           |            \\               ",  // 13
    "          /              \\              ",  // 14
    "         /                \\             ",  // 15
    " /------/                  \\            ",  // 16
    "/                           |         # ",  // 17
    "                            |           ",  // 18
    "                             \\____      ",  // 19
    "                                  \\_____",  // 20
};
// clang-format on

// The hero's numbers as the map's status line and the status screen show them after the name:
// the hit points as the line has them behind the glyph ("25 / 25", "-9 / 25"), the attack and
// defence totals, the star points and the level.
inline std::string hero_numbers(const std::string& hp, const std::string& attack,
                                const std::string& defence, const std::string& stars,
                                const std::string& level) {
  // A positive number's text begins with a blank, a negative one's with its sign.
  const std::string glyph = hp.starts_with('-') ? "¥" : "¥ ";
  return glyph + hp + "      ! " + attack + "      O " + defence + "      * " + stars + "      L " +
         level + " ";
}
// The status line under a map.
inline std::string status_line(const std::string& hp, const std::string& attack,
                               const std::string& defence, const std::string& stars,
                               const std::string& level) {
  return "DARVIK     " + hero_numbers(hp, attack, defence, stars, level);
}

// The status line of the starting state, 64 characters.
inline const std::string kStartStatusLine = status_line("25 / 25", "13", "8", "10 / 10", "1");

// The village's story on rows 25-28: the elder's words before the ambush, and the defeat scene
// with the heal. The elder's last line ends in five blanks, which a screen's text drops.
inline constexpr std::array<std::string_view, 4> kElderLines = {
    "ELDER: DARVIK, YOU HAVE LEARNED WELL. BUT YOU HAVE MUCH LEFT TO LEARN.",
    "       BUT NOW VOR KAGRIMON HAS RISEN FORCES AGAINST US. YOU MUST FLEE AND",
    "       GOTO THE CAVE IN THE NORTH TO GET THE PASSWORD TO TRAIN AGAINST VOR.",
    "       ITS TOO LATE! HURRY, VOR'S FORCES HAVE ALREADY ARRIVED! GO NOW!",
};
inline constexpr std::array<std::string_view, 4> kDefeatLines = {
    "TOP NINJA: LETS FINISH HIM OFF.......",
    "VOR NINJA: WAIT, MURTEK BELNO HAS REBELED AGAINST KAGRIMON.",
    "TOP NINJA: HE DID DID HE. WE BETTER LEAVE THIS IGA FOR LATER.....",
    "ELDER: I WILL HEAL YOU ONE LAST TIME. YOUR ON YOUR OWN NOW. GET THE PASSWORD!",
};

// The BUSHWACKER of the forest and the eastern area: attack 10, defence 3, and 4 for the second
// one of roll 29; 20 hit points when he comes.
inline game::EnemySlot bushwacker_at(Number hp, Number defence = 3) {
  return {"BUSHWACKER", hp, 10, defence};
}
inline const game::EnemySlot kBushwacker = bushwacker_at(20);
inline const game::EnemySlot kBushwacker4 = bushwacker_at(20, 4);

// A screen as darvik-replay prints it, written cell by cell. "¥" (the hero glyph) takes one
// cell like any other character.
class ExpectedScreen {
 public:
  ExpectedScreen() {
    for (auto& row : cells_) row.fill(" ");
  }

  ExpectedScreen& put(int row, int column, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++column) {
      const std::size_t length = static_cast<unsigned char>(text[i]) >= 0xC0 ? 2 : 1;
      cells_.at(row - 1).at(column - 1) = std::string(text.substr(i, length));
      i += length;
    }
    return *this;
  }
  ExpectedScreen& glyph(int row, int column) { return put(row, column, "¥"); }

  // Moves rows 2-29 up to rows 1-28 and clears row 29, as a line end on row 29 or 30 does.
  ExpectedScreen& scroll() {
    for (int r = 0; r < 28; ++r) cells_[r] = cells_[r + 1];
    cells_[28].fill(" ");
    return *this;
  }

  std::string text() const {
    std::string out;
    for (const auto& row : cells_) {
      std::string line;
      for (const std::string& cell : row) line += cell;
      line.erase(line.find_last_not_of(' ') + 1);
      out += line + "\n";
    }
    return out;
  }

 private:
  std::array<std::array<std::string, 80>, 30> cells_;
};

// `lines` over `screen`, one a row from `row` down, each from column 1.
inline ExpectedScreen lines_from(ExpectedScreen screen, int row,
                                 const std::vector<std::string>& lines) {
  for (const std::string& line : lines) screen.put(row++, 1, line);
  return screen;
}

// A battle screen: the hero's line, the enemies' lines from column 50 of rows 1, 3 and 5 (empty
// for a slot not shown) and what the round printed from row 10 down.
inline ExpectedScreen battle_screen(const std::string& hero,
                                    const std::array<std::string, 3>& enemies,
                                    const std::vector<std::string>& round = {}) {
  ExpectedScreen screen;
  screen.put(1, 1, hero);
  for (int slot = 0; slot < 3; ++slot) screen.put(1 + 2 * slot, 50, enemies[slot]);
  return lines_from(screen, 10, round);
}

// The four lines of a story scene on rows 25-28 of `screen`.
inline ExpectedScreen story_screen(ExpectedScreen screen,
                                   const std::array<std::string_view, 4>& lines) {
  for (int r = 25; r <= 28; ++r) screen.put(r, 1, lines[static_cast<std::size_t>(r - 25)]);
  return screen;
}

// The picture drawn over `screen`: rows 1-20, columns 1-40.
inline ExpectedScreen forest_screen(ExpectedScreen screen = {}) {
  for (int r = 1; r <= 20; ++r) screen.put(r, 1, kForestRows[r - 1]);
  return screen.put(6, 20, "O");
}

inline ExpectedScreen cave_screen(ExpectedScreen screen = {}) {
  for (int r = 1; r <= 20; ++r) screen.put(r, 1, kCaveRows[r - 1]);
  return screen;
}

inline ExpectedScreen eastern_screen(ExpectedScreen screen = {}) {
  for (int r = 1; r <= 20; ++r) screen.put(r, 1, kEasternRows[r - 1]);
  return screen;
}

inline ExpectedScreen village_screen(ExpectedScreen screen = {}) {
  for (int r = 1; r <= 20; ++r) screen.put(r, 1, kVillageRows[r - 1]);
  return screen.put(3, 26, "____").put(4, 25, "/##O#\\").glyph(6, 28);
}

// Where a run that stopped at a map pass's key poll left the hero, and the screen then: the
// picture, the starting status line and his erased glyph on his cell.
struct HeroAt {
  Number area, subarea;
  int row, column;
  ExpectedScreen (*picture)(ExpectedScreen);
};
inline void expect_hero_at(const console::HeadlessRun& run, const game::Game& game,
                           const HeroAt& at) {
  EXPECT_EQ(run.ending(), "stopped at key poll");
  EXPECT_EQ(game.world.area, at.area);
  EXPECT_EQ(game.world.subarea, at.subarea);
  EXPECT_EQ(game.hero.row, at.row);
  EXPECT_EQ(game.hero.column, at.column);
  EXPECT_EQ(run.screen_text(),
            at.picture({}).put(21, 1, kStartStatusLine).glyph(at.row, at.column).text());
}

// 80 colour digits: `first` over columns 1-`width`, 0 behind them.
inline std::string colour_row(char first, int width) {
  return std::string(width, first) + std::string(80 - width, '0');
}
inline std::string with_colour(std::string row, int column, char colour) {
  row.at(column - 1) = colour;
  return row;
}

inline game::Game starting_game() {
  game::Game game;
  game::set_starting_state(game);
  return game;
}
// The starting state with the hero on (row, column) of the forest, no sub-area.
inline game::Game forest_game(Number row, Number column) {
  game::Game game = starting_game();
  game.world.subarea = 0;
  game.hero.row = row;
  game.hero.column = column;
  return game;
}
// After the elder's heal, the only time the hero can be there: the eastern area, no sub-area.
inline game::Game eastern_game(Number row, Number column) {
  game::Game game = forest_game(row, column);
  game.world.area = 2;
  game.world.elder_scene_done = 1;
  return game;
}
// The cave, entered from the forest.
inline game::Game cave_game(Number row, Number column) {
  game::Game game = forest_game(row, column);
  game.world.subarea = 2;
  game.world.elder_scene_done = 1;
  return game;
}
inline game::Game village_game(Number row, Number column) {
  game::Game game = starting_game();
  game.hero.row = row;
  game.hero.column = column;
  return game;
}

// Plays the game from its very start on `game`, the seed taken from the run's clock.
inline void play_from_start(console::HeadlessRun& run, game::Game& game) {
  run.play([&](console::Console& con) { game::begin_game(game, con); });
}

// A milestone of a game played from its very start: the keys since the milestone before, where
// the run up to here stops, the screen then, and what else of the game it must show.
struct Milestone {
  const char* name;
  std::string keys;
  std::string ending;
  std::string screen;
  std::function<void(const console::HeadlessRun&, const game::Game&)> check = {};
};

// Plays each milestone of `road` from a run of the keys up to it, the clock at `time`, which
// seeds the random source; returns the whole script.
inline std::string play_road(std::span<const Milestone> road, double time) {
  std::string script;
  for (const Milestone& milestone : road) {
    SCOPED_TRACE(milestone.name);
    script += milestone.keys + "\n";
    console::HeadlessRun run(script, time);
    game::Game game;
    play_from_start(run, game);
    EXPECT_EQ(run.ending(), milestone.ending);
    EXPECT_EQ(run.screen_text(), milestone.screen);
    // Nothing on the way is refused: the program end is the only event.
    EXPECT_EQ(run.events().empty(), milestone.ending != "stopped at program end");
    if (milestone.check) milestone.check(run, game);
  }
  return script;
}

// The first `count` rolls floor(random x size) after seeding with `seed`.
inline std::vector<long long> rolls_after(Number seed, int size, int count) {
  console::RandomSource source;
  source.seed(seed);
  std::vector<long long> rolls;
  for (int i = 0; i < count; ++i) rolls.push_back(source.roll(size));
  return rolls;
}

// The first whole seed from 1 up whose first `count` rolls of `size` satisfy `fits`.
inline Number find_seed(int size, int count,
                        const std::function<bool(const std::vector<long long>&)>& fits) {
  for (int seed = 1;; ++seed) {
    if (fits(rolls_after(static_cast<Number>(seed), size, count))) return static_cast<Number>(seed);
  }
}

// What a battle finds in the enemy slots and the rewards.
struct Fight {
  std::array<game::EnemySlot, 3> enemies;
  Number exp_reward = 0;
  Number gold_reward = 0;
  bool operator==(const Fight&) const = default;
};

// One pass of `pass` on `game` whose key "6" rolls `roll` of `size`: what the slots and rewards
// then hold. Slot 3 comes in holding the ambush's last ASSASIN, slots 1 and 2 other numbers; a
// battle stops the run at its first question, before any blow.
inline Fight fight_after_roll(game::Game game, game::Entry (*pass)(game::Game&, console::Console&),
                              int size, long long roll) {
  const Number seed = find_seed(size, 1, [&](const auto& rolls) { return rolls[0] == roll; });
  game.battle.enemies = {
      game::EnemySlot{"", 1, 2, 3}, {"TOP NINJA", 55, 18, 12}, {"ASSASIN", 40, 15, 8}};
  game.battle.exp_reward = 99;
  game.battle.gold_reward = 98;
  console::HeadlessRun run("6");
  run.play([&](console::Console& con) {
    con.seed_random(seed);
    pass(game, con);
  });
  return {game.battle.enemies, game.battle.exp_reward, game.battle.gold_reward};
}

// What fight_after_roll's slots hold once the pass has cleared them: the names stay.
inline const game::EnemySlot kCleared1{"", 0, 0, 0};
inline const game::EnemySlot kCleared2{"TOP NINJA", 0, 0, 0};
inline const game::EnemySlot kCleared3{"ASSASIN", 0, 0, 0};
// A roll that matches no row: the rewards stay as the last encounter left them.
inline const Fight kNoFight{{kCleared1, kCleared2, kCleared3}, 99, 98};

// Where a test starts the random source: seeded with `seed`, then `skip` values drawn.
struct RandomStart {
  Number seed = 1;
  long long skip = 0;
};

inline console::RandomSource random_at(RandomStart start) {
  console::RandomSource source;
  source.seed(start.seed);
  for (long long i = 0; i < start.skip; ++i) source.next();
  return source;
}

inline void start_random(console::Console& con, RandomStart start) {
  con.seed_random(start.seed);
  for (long long i = 0; i < start.skip; ++i) (void)con.random();
}

// One draw floor(random x bound) that a test needs to come out in a certain way.
struct Draw {
  Number bound;
  std::function<bool(double)> fits;  // empty: any roll will do
};
inline Draw roll_of(Number bound, Number value) {
  return {bound, [value](double roll) { return roll == static_cast<double>(value); }};
}
inline Draw any_roll(Number bound) {
  return {bound, {}};
}
// Hit rolls of a blow: 0 to 14.
inline Draw hit(Number value) {
  return roll_of(15, value);
}
inline Draw any_hit() {
  return any_roll(15);
}
// Neither a miss (0) nor a critical hit (14).
inline Draw plain_hit() {
  return {15, [](double roll) { return roll > 0 && roll < 14; }};
}

inline bool draws_fit(console::RandomSource source, const std::vector<Draw>& draws) {
  for (const Draw& draw : draws) {
    const double roll = source.roll(draw.bound);
    if (draw.fits && !draw.fits(roll)) return false;
  }
  return true;
}

// The first place after seeding with `seed` where the next draws come out as `draws` say. The
// generator runs through all 2^24 states, so every pattern is found.
inline RandomStart find_draws(const std::vector<Draw>& draws, Number seed = 1) {
  console::RandomSource source;
  source.seed(seed);
  for (long long skip = 0;; ++skip) {
    if (draws_fit(source, draws)) return {seed, skip};
    source.next();
  }
}

// The first whole time of day from 0 whose seed, as the game takes it from the clock, makes the
// first draws of a run from the game's very start come out as `draws` say.
inline double time_for_draws(const std::vector<Draw>& draws) {
  for (int t = 0;; ++t) {
    console::HeadlessRun clock("", t);
    console::RandomSource source;
    source.seed(clock.console().time_of_day());
    if (draws_fit(source, draws)) return t;
  }
}

// A roll of the maps that starts no fight in any place: not 26 to 29.
inline Draw no_fight(Number size) {
  return {size, [](double roll) { return roll < 26 || roll > 29; }};
}

// The first whole seed from 1 up whose rolls, one of each size in this order, start no fight.
inline Number quiet_seed(const std::vector<int>& sizes) {
  std::vector<Draw> draws;
  for (int size : sizes) draws.push_back(no_fight(static_cast<Number>(size)));
  for (int seed = 1;; ++seed) {
    console::RandomSource source;
    source.seed(static_cast<Number>(seed));
    if (draws_fit(source, draws)) return static_cast<Number>(seed);
  }
}

// A seed whose first `count` forest rolls start no fight.
inline Number quiet_forest_seed(int count) {
  return quiet_seed(std::vector<int>(static_cast<std::size_t>(count), 60));
}

// Plays the chain of passes from `entry` on `game`, the random source at `start`.
inline void play_from(console::HeadlessRun& run, game::Game& game, game::Entry entry,
                      RandomStart start) {
  run.play([&](console::Console& con) {
    start_random(con, start);
    game::run_from(game, con, entry);
  });
}
// The same with the random source seeded with `seed`.
inline void play_from(console::HeadlessRun& run, game::Game& game, game::Entry entry, Number seed) {
  play_from(run, game, entry, RandomStart{seed, 0});
}

// How many values the console's random source has given since `start`. Takes one more value to
// find out.
inline int draws_since(console::Console& con, RandomStart start) {
  const Number next = con.random();
  console::RandomSource source = random_at(start);
  for (int count = 0; count < 1000; ++count) {
    if (source.next() == next) return count;
  }
  return -1;
}

// The same since the console was seeded with `seed`.
inline int draws_since_seed(console::Console& con, Number seed) {
  return draws_since(con, {seed, 0});
}

// The starting hero against `enemies`, the rewards left at 0.
inline game::Game battle_game(const std::array<game::EnemySlot, 3>& enemies) {
  game::Game game = starting_game();
  game.battle.enemies = enemies;
  return game;
}

// Plays one battle on `game` from its first round, the random source at `start`. The run ends
// with "exit 0" when the battle returns.
inline void play_battle(console::HeadlessRun& run, game::Game& game, RandomStart start) {
  run.play([&](console::Console& con) {
    start_random(con, start);
    game::run_battle(game, con);
  });
}

}  // namespace world_test

// What the battle tests share: an empty slot, the command menu and the starting hero's line on
// the battle screen.
namespace world_test::battle_fixtures {

inline const game::EnemySlot kNone{};

inline constexpr std::string_view kMenu = "1)FIGHT 2)ITEMS 3)MAGIC 4)FLEE";
inline constexpr std::string_view kFullHeroLine = "DARVIK   25 / 25    10 / 10";

}  // namespace world_test::battle_fixtures
