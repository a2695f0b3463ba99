// The frame that the forest, the eastern area, the cave and the village share: the picture, the
// status line, the hero's move and, outside the village, the encounter roll and its battles.
// Each place gives its own values in a MapPlace; its special squares follow the frame.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "console/console.h"
#include "game/state.h"

namespace game {

inline constexpr int kPictureRows = 20;
inline constexpr int kPictureColumns = 40;

// Scenery only: nothing reads it back, so the hero walks through every character of it.
struct MapPicture {
  std::array<std::string_view, kPictureRows> rows;
  int colour = 0;
};

constexpr bool rows_are_full_width(const MapPicture& picture) {
  for (std::string_view row : picture.rows) {
    if (row.size() != kPictureColumns) return false;
  }
  return true;
}

// A text drawn over the picture right after one of its rows, in a colour of its own.
struct Overlay {
  int after_row = 0;
  int colour = 0;
  console::FixedRow row;
  console::FixedColumn column;
  std::string_view text;
};

// A square of a map: where the hero stands, not a character of the screen.
struct Square {
  Number row = 0;
  Number column = 0;
};

constexpr bool hero_on(const Hero& hero, Square square) {
  return hero.row == square.row && hero.column == square.column;
}

struct EnemyStats {
  std::string_view name;
  Number hp = 0;
  Number attack = 0;
  Number defence = 0;
};

// One row of a place's encounter table. No row fills slot 3.
struct Encounter {
  Number roll = 0;
  EnemyStats slot1;
  std::optional<EnemyStats> slot2;
  Number exp_reward = 0;
  Number gold_reward = 0;
};

// What a place's frame is made of.
struct MapPlace {
  const MapPicture* picture = nullptr;
  std::span<const Overlay> overlays;
  bool recomputes_totals = true;
  // clear_enemy_slots and the reset of encounter_roll before the moves.
  bool clears_enemy_slots = true;
  // floor(random x roll_size) after each move; 0: no roll at all.
  int roll_size = 0;
  std::span<const Encounter> encounters;  // in test order; the village has none
  int erase_step = 0;
  int draw_step = 0;
  // A column on which the draw step draws nothing and reports nothing: where a move leaves the
  // hero on his way over an edge that the place's own tests take him across after the encounter
  // step. Without one, every cell off the screen is refused.
  std::optional<Number> crossing_column;
};

// The battle that the encounter step calls: run_battle in the game, a recorder in tests.
using BattleRoutine = std::function<void(Game&, console::Console&)>;

// The picture's rows at rows 1-20 from column 1, each overlay right after its row.
void draw_picture(const MapPlace& place, console::Console& con);
void recompute_totals(Hero& hero);
// Row 21 from column 1 in colour 15: name, glyph, hp, attack, defence, "*" points and level.
void draw_status_line(const Hero& hero, console::Console& con);
// The status line's figures from the glyph on (hp, attack, defence, "*" points and level) in one
// print after `lead`: the map's line has the name before them, the status screen prints the name
// on a row of its own.
template <class... Lead>
void print_status_figures(console::Console& con, const Hero& hero, const Lead&... lead) {
  con.print(lead..., hero_glyph, hero.hp, "/", hero.max_hp, "     ", "!", hero.attack_total,
            "     ", "O", hero.defence_total, "     ", "*", hero.star_points, "/",
            hero.max_star_points, "     L", hero.level);
}
void clear_enemy_slots(Battle& battle);
// Erases the glyph, takes at most one key, moves and rolls, opens the status screen for "0"
// and draws the glyph again.
void map_step(Game& game, console::Console& con, const MapPlace& place);
// Fills the slots and fights for each row whose roll matches, reading the shared value as each
// battle leaves it.
void encounter_step(Game& game, console::Console& con, std::span<const Encounter> encounters,
                    const BattleRoutine& battle);
// The whole frame of one pass, up to the place's own squares.
void run_map_frame(Game& game, console::Console& con, const MapPlace& place);

}  // namespace game
