#include "game/battle.h"

#include <array>
#include <string_view>

#include "game/blows.h"
#include "game/victory.h"

namespace game {

// The prompts of the command menu and of ITEMS.
constexpr std::string_view command_menu = "1)FIGHT 2)ITEMS 3)MAGIC 4)FLEE";
constexpr std::string_view item_question = "USE WHICH-";

namespace {

using console::Console;

constexpr console::FixedRow kHeroLineRow = 1;
constexpr std::array<console::FixedRow, 3> kEnemyLineRows{1, 3, 5};
constexpr console::FixedColumn kEnemyLineColumn = 50;
constexpr console::FixedRow kCommandMenuRow = 10;

// What an item does when ITEMS picks the slot that holds it.
struct BattleItem {
  std::string_view name;
  Number heal = 0;  // added to hp, up to max_hp
  bool ends_battle = false;
};

// Tested in this order for each slot. A use empties the slot first, so the later tests of that
// slot fail and at most one item is used in a round. "PASSWORD" does nothing here.
constexpr std::array<BattleItem, 3> battle_items{{
    {"MEDICINE", 30, false},
    {"BODY HEALER", 80, false},
    {"SMOKE BOMB", 0, true},
}};

enum class Round { kGoesOn, kBattleOver };

void draw_battle_screen(const Game& game, Console& con) {
  const Hero& hero = game.hero;
  con.set_colour(console::colour::white);
  con.clear_screen();
  con.locate(kHeroLineRow);
  con.print(hero.name, "  ", hero.hp, "/", hero.max_hp, "  ", hero.star_points, "/",
            hero.max_star_points);
  for (std::size_t s = 0; s < game.battle.enemies.size(); ++s) {
    const EnemySlot& slot = game.battle.enemies[s];
    // A beaten or empty slot shows nothing; its row stays clear.
    if (slot.hp > 0) {
      con.locate({kEnemyLineRows[s], kEnemyLineColumn});
      con.print(slot.name, slot.hp);
    }
  }
}

// ITEMS. True when a smoke bomb ends the battle.
bool use_battle_item(Game& game, Console& con) {
  Hero& hero = game.hero;
  auto& items = hero.items;
  con.print("1)", items[0], "  2)", items[1], "  3)", items[2], "  4)", items[3], "  5)", items[4]);
  game.input.item_choice = con.input_number(item_question);
  for (std::size_t n = 1; n <= items.size(); ++n) {
    for (const BattleItem& item : battle_items) {
      if (game.input.item_choice != static_cast<Number>(n) || items[n - 1] != item.name) continue;
      items[n - 1] = "";
      if (item.ends_battle) return true;
      hero.hp += item.heal;
      if (hero.hp > hero.max_hp) hero.hp = hero.max_hp;
    }
  }
  return false;
}

// FLEE. True when the hero gets away. The enemies' bound is their hit points as they stand, a
// beaten slot's 0 or less included, so it can be 0 or negative and the roll with it.
bool try_flee(Game& game, Console& con) {
  Battle& battle = game.battle;
  const auto& slots = battle.enemies;
  battle.hero_flee_roll = con.roll(game.hero.max_hp);
  battle.enemy_flee_roll = con.roll(slots[0].hp + slots[1].hp + slots[2].hp);
  return battle.hero_flee_roll > battle.enemy_flee_roll;
}

Round battle_round(Game& game, Console& con) {
  Input& input = game.input;
  draw_battle_screen(game, con);

  // Below 0, not below 1: a hero at exactly 0 hp fights on. Before the elder's heal a defeat
  // returns to the caller; after it the game is over, this screen above the end's prompt.
  if (game.hero.hp < 0 && game.world.elder_scene_done == 1) con.program_end();
  if (game.hero.hp < 0 && game.world.elder_scene_done == 0) return Round::kBattleOver;

  input.target_choice() = 0;
  input.menu_choice = 0;
  game.battle.hit_roll = 0;
  con.locate(kCommandMenuRow);
  // Typed right behind "FLEE", from column 31.
  input.menu_choice = con.input_number(command_menu, console::Prompt::kBare);

  if (input.menu_choice == command::items && use_battle_item(game, con)) return Round::kBattleOver;
  if (input.menu_choice == command::flee && try_flee(game, con)) return Round::kBattleOver;
  hero_blow(game, con);
  if (battle_victory(game, con)) return Round::kBattleOver;
  // Every other answer, MAGIC and a failed flight included, leaves the turn to the enemies.
  enemy_blows(game, con);
  return Round::kGoesOn;
}

}  // namespace

void run_battle(Game& game, Console& con) {
  while (battle_round(game, con) == Round::kGoesOn) {
  }
}

}  // namespace game
