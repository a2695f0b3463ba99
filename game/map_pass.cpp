#include "game/map_pass.h"

#include <array>
#include <cstddef>

#include "game/battle.h"
#include "game/status_screen.h"

namespace game {

namespace {

constexpr console::FixedRow kStatusLineRow = 21;

// Where a picture's rows stand on the screen.
constexpr std::array<console::FixedRow, kPictureRows> picture_screen_rows{
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

void fill_slot(EnemySlot& slot, const EnemyStats& enemy) {
  slot.name = enemy.name;
  slot.hp = enemy.hp;
  slot.attack = enemy.attack;
  slot.defence = enemy.defence;
}

}  // namespace

void draw_picture(const MapPlace& place, console::Console& con) {
  const MapPicture& picture = *place.picture;
  con.set_colour(picture.colour);
  for (int r = 1; r <= kPictureRows; ++r) {
    // Every print ends its line, so the column is already 1.
    con.locate(picture_screen_rows[static_cast<std::size_t>(r - 1)]);
    con.print(picture.rows[r - 1]);
    for (const Overlay& overlay : place.overlays) {
      if (overlay.after_row != r) continue;
      if (overlay.colour != picture.colour) con.set_colour(overlay.colour);
      con.locate({overlay.row, overlay.column});
      con.print(overlay.text);
      if (overlay.colour != picture.colour) con.set_colour(picture.colour);
    }
  }
}

void recompute_totals(Hero& hero) {
  hero.attack_total = hero.weapon.value + hero.power;
  hero.defence_total = hero.armour.value + hero.defence + hero.helmet.value;
}

void draw_status_line(const Hero& hero, console::Console& con) {
  con.set_colour(console::colour::white);
  con.locate(kStatusLineRow);
  // Only the cells the line covers are written; the rest of row 21 keeps what it held.
  print_status_figures(con, hero, hero.name, "     ");
}

void clear_enemy_slots(Battle& battle) {
  // The names stay: a slot with hp 0 shows nothing anyway.
  for (EnemySlot& slot : battle.enemies) {
    slot.hp = 0;
    slot.attack = 0;
    slot.defence = 0;
  }
}

void map_step(Game& game, console::Console& con, const MapPlace& place) {
  Hero& hero = game.hero;
  Input& input = game.input;

  // The erase and the draw are the only steps that can be refused: the hero's cell may lie off
  // the screen. After Yes the glyph prints wherever the cursor stood. On rows 29 and 30 each of
  // them scrolls the screen up a row; the next pass draws the picture in its place again.
  con.set_colour(console::colour::black);
  con.locate(hero.row, hero.column, console::Step{place.erase_step});
  con.print(hero_glyph);

  if (place.clears_enemy_slots) clear_enemy_slots(game.battle);
  input.key_pressed = con.key_poll();
  // The village neither resets nor draws the roll: it keeps what the last battle left.
  if (place.clears_enemy_slots) input.encounter_roll() = 0;

  // No move is ever refused: the hero walks through trees, walls and off the screen.
  const auto roll = [&] {
    if (place.roll_size > 0) input.encounter_roll() = con.roll(place.roll_size);
  };
  if (input.key_pressed == "8") {
    hero.row -= 1;
    roll();
  }
  if (input.key_pressed == "6") {
    hero.column += 1;
    roll();
  }
  if (input.key_pressed == "4") {
    hero.column -= 1;
    roll();
  }
  if (input.key_pressed == "2") {
    hero.row += 1;
    roll();
  }
  if (input.key_pressed == "0") show_status_screen(game, con);

  con.set_colour(console::colour::white);
  // On the way over an edge the hero is shown on the other side, by the next place's pass.
  if (place.crossing_column && hero.column == *place.crossing_column) {
    con.pass_ends_undrawn();
    return;
  }
  con.locate(hero.row, hero.column, console::Step{place.draw_step});
  con.print(hero_glyph);
}

void encounter_step(Game& game, console::Console& con, std::span<const Encounter> encounters,
                    const BattleRoutine& battle) {
  std::array<EnemySlot, 3>& slots = game.battle.enemies;
  for (const Encounter& row : encounters) {
    // Read afresh for every row: the battle leaves its last typed target in this value. After a
    // victory (1-3) or a flight (0) no later row matches, but a defeat before the heal that
    // typed a later row's roll as its last target starts that row's battle at once.
    if (game.input.encounter_roll() != row.roll) continue;
    fill_slot(slots[0], row.slot1);
    // A slot the row leaves out keeps what it held: 0 from clear_enemy_slots in a pass's first
    // battle, whatever the earlier battle left in a later one.
    if (row.slot2) fill_slot(slots[1], *row.slot2);
    game.battle.exp_reward = row.exp_reward;
    game.battle.gold_reward = row.gold_reward;
    battle(game, con);
  }
}

void run_map_frame(Game& game, console::Console& con, const MapPlace& place) {
  draw_picture(place, con);
  // The village never recomputes: its status line shows the totals as they were last computed.
  if (place.recomputes_totals) recompute_totals(game.hero);
  draw_status_line(game.hero, con);
  map_step(game, con, place);
  encounter_step(game, con, place.encounters, run_battle);
}

}  // namespace game
