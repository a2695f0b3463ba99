#include "game/map_pass.h"

#include "game/battle.h"
#include "game/status_screen.h"

namespace game {

namespace {

constexpr int kStatusLineRow = 21;

// The picture, its overlays, recompute_totals and the status line are the steps right before
// the erase, one step each. They set constant cells and never fail; the numbers only keep the
// game's own line order.
int status_line_step(const MapPlace& place) {
  return place.erase_step - 1;
}

int first_picture_step(const MapPlace& place) {
  const int before_status = place.recomputes_totals ? 1 : 0;
  return status_line_step(place) - before_status - kPictureRows -
         static_cast<int>(place.overlays.size());
}

void fill_slot(EnemySlot& slot, const EnemyStats& enemy) {
  slot.name = enemy.name;
  slot.hp = enemy.hp;
  slot.attack = enemy.attack;
  slot.defence = enemy.defence;
}

}  // namespace

void draw_picture(const MapPlace& place, console::Console& con) {
  const MapPicture& picture = *place.picture;
  int step = first_picture_step(place);
  con.set_colour(picture.colour);
  for (int r = 1; r <= kPictureRows; ++r) {
    // Every print ends its line, so the column is already 1.
    con.locate(static_cast<Number>(r), console::Step{step++});
    con.print(picture.rows[r - 1]);
    for (const Overlay& overlay : place.overlays) {
      if (overlay.after_row != r) continue;
      if (overlay.colour != picture.colour) con.set_colour(overlay.colour);
      con.locate(overlay.row, overlay.column, console::Step{step++});
      con.print(overlay.text);
      if (overlay.colour != picture.colour) con.set_colour(picture.colour);
    }
  }
}

void recompute_totals(Hero& hero) {
  hero.attack_total = hero.weapon.value + hero.power;
  hero.defence_total = hero.armour.value + hero.defence + hero.helmet.value;
}

void draw_status_line(const Hero& hero, console::Console& con, int step) {
  con.set_colour(console::colour::white);
  con.locate(kStatusLineRow, console::Step{step});
  // Only the cells the line covers are written; the rest of row 21 keeps what it held.
  con.print(hero.name, "     ", hero_glyph, hero.hp, "/", hero.max_hp, "     ", "!",
            hero.attack_total, "     ", "O", hero.defence_total, "     ", "*", hero.star_points,
            "/", hero.max_star_points, "     L", hero.level);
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
  draw_status_line(game.hero, con, status_line_step(place));
  map_step(game, con, place);
  encounter_step(game, con, place.encounters, run_battle);
}

}  // namespace game
