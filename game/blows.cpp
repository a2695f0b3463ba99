#include "game/blows.h"

#include <string_view>

#include "game/battle.h"

namespace game {

namespace {

using console::Console;

// A key that ends the pause stays queued: the next number asked for, as a rule the next round's
// command, takes it as typed.
constexpr Number kBlowPauseSeconds = 1;

void red_line(Console& con, std::string_view text) {
  con.set_colour(console::colour::red);
  con.print(text);
  con.set_colour(console::colour::white);
}

EnemySlot* chosen_slot(Game& game) {
  const Number target = game.input.target_choice();
  for (std::size_t s = 0; s < game.battle.enemies.size(); ++s) {
    if (target == static_cast<Number>(s + 1)) return &game.battle.enemies[s];
  }
  return nullptr;
}

}  // namespace

Number blow_damage(Battle& battle, Number attack, Number defence, Console& con) {
  Number damage = attack - defence;
  if (damage < 1) damage = 1;
  if (battle.hit_roll == kCriticalHit) {
    damage = 2 * attack;
    red_line(con, "CRITICAL HIT!");
  }
  if (battle.hit_roll == kMiss) {
    damage = 0;
    red_line(con, "MISS!");
  }
  battle.damage = damage;
  return damage;
}

void hero_blow(Game& game, Console& con) {
  if (game.input.menu_choice == command::fight) {
    game.input.target_choice() = con.input_number("WHICH ENEMY  1-3", console::Prompt::kBare);
    // Drawn whatever was typed, even a target that names no slot.
    game.battle.hit_roll = con.roll(kHitRollSize);
  }
  EnemySlot* slot = chosen_slot(game);
  if (slot == nullptr) return;
  // Nothing asks whether the slot is alive or was ever filled: a beaten slot's hp falls further,
  // an empty one's goes below 0, and both stay hidden and harmless.
  const Number damage = blow_damage(game.battle, game.hero.attack_total, slot->defence, con);
  slot->hp -= damage;
  con.print("YOU HIT HIM", damage);
  con.pause(kBlowPauseSeconds);
}

void enemy_blows(Game& game, Console& con) {
  Hero& hero = game.hero;
  for (const EnemySlot& slot : game.battle.enemies) {
    // Every slot draws its roll, so every round that gets here draws three.
    game.battle.hit_roll = con.roll(kHitRollSize);
    if (slot.hp <= 0) continue;
    // The hero's hp is not tested between the slots: a later slot strikes a hero already
    // below 0, and the next round's defeat test ends the battle.
    const Number damage = blow_damage(game.battle, slot.attack, hero.defence_total, con);
    hero.hp -= damage;
    con.print("YOU WERE HIT", damage);
    con.pause(kBlowPauseSeconds);
  }
}

}  // namespace game
