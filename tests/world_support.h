// Shared by the world tests: expected screens built cell by cell, ready-made games and seeds.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/headless.h"
#include "console/random_source.h"
#include "game/game.h"
#include "game/state.h"

namespace world_test {

using console::Number;

// clang-format off
// The two pictures as the player sees them, one string per screen row.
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
// clang-format on

// The status line of the starting state, 64 characters.
inline constexpr std::string_view kStartStatusLine =
    "DARVIK     ¥ 25 / 25      ! 13      O 8      * 10 / 10      L 1 ";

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

// The picture drawn over `screen`: rows 1-20, columns 1-40.
inline ExpectedScreen forest_screen(ExpectedScreen screen = {}) {
  for (int r = 1; r <= 20; ++r) screen.put(r, 1, kForestRows[r - 1]);
  return screen.put(6, 20, "O");
}

inline ExpectedScreen village_screen(ExpectedScreen screen = {}) {
  for (int r = 1; r <= 20; ++r) screen.put(r, 1, kVillageRows[r - 1]);
  return screen.put(3, 26, "____").put(4, 25, "/##O#\\").glyph(6, 28);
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
inline game::Game village_game(Number row, Number column) {
  game::Game game = starting_game();
  game.hero.row = row;
  game.hero.column = column;
  return game;
}

// Plays the chain of passes from `entry` on `game`, the random source seeded with `seed`.
inline void play_from(console::HeadlessRun& run, game::Game& game, game::Entry entry, Number seed) {
  run.play([&](console::Console& con) {
    con.seed_random(seed);
    game::run_from(game, con, entry);
  });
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

// A seed whose first `count` forest rolls start no fight.
inline Number quiet_forest_seed(int count) {
  return find_seed(60, count, [](const std::vector<long long>& rolls) {
    for (long long roll : rolls) {
      if (roll >= 26 && roll <= 29) return false;
    }
    return true;
  });
}

// How many values the console's random source has given since it was seeded with `seed`. Takes
// one more value to find out.
inline int draws_since_seed(console::Console& con, Number seed) {
  const Number next = con.random();
  console::RandomSource source;
  source.seed(seed);
  for (int count = 0; count < 1000; ++count) {
    if (source.next() == next) return count;
  }
  return -1;
}

}  // namespace world_test
