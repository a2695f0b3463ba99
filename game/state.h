// The whole state of one game: the hero and his gear, where he is with the story flags, the
// current battle and the input values the map, town and battle steps share. Every field starts
// as 0 or the empty text; the start of the game sets the starting values. A Game is a plain
// value, so a test can make as many as it likes.
#pragma once

#include <array>
#include <string>

#include "console/console.h"

namespace game {

using console::Number;

// Character 157 of code page 437: the hero in colour 15, the elder in colour 1, and erased by
// drawing it in colour 0.
inline constexpr const char* hero_glyph = "\x9d";

// One piece of equipment. An empty name with the value 0 is no helmet.
struct Gear {
  std::string name;
  Number value = 0;

  bool operator==(const Gear&) const = default;
};

struct Hero {
  std::string name;
  // The hero's cell; nothing keeps it on the screen.
  Number row = 0;
  Number column = 0;
  Number hp = 0;
  Number max_hp = 0;
  Number power = 0;
  Number defence = 0;
  Number level = 0;
  // Shown and refilled at a level-up, never spent.
  Number star_points = 0;
  Number max_star_points = 0;
  Gear weapon;               // mark "!"
  Gear armour;               // mark "O"
  Gear helmet;               // mark "^"
  Number attack_total = 0;   // weapon value + power
  Number defence_total = 0;  // armour value + defence + helmet value
  Number gold = 0;
  Number exp_needed = 0;  // experience still needed for the next level
  // Item slots 1-5; the empty text is a free slot.
  std::array<std::string, 5> items;

  bool operator==(const Hero&) const = default;
};

// The values of WorldState.area.
namespace area {
inline constexpr Number forest = 1;
inline constexpr Number eastern_area = 2;
}  // namespace area

// The values of WorldState.subarea.
namespace subarea {
inline constexpr Number none = 0;
inline constexpr Number village = 1;
inline constexpr Number cave = 2;
}  // namespace subarea

struct WorldState {
  Number area = 0;     // area::forest or area::eastern_area
  Number subarea = 0;  // subarea::none, village or cave
  Number cave_medicine_taken = 0;
  Number password_found = 0;
  // 1 once the elder has healed the hero: the gate opens, and a lost battle ends the game.
  Number elder_scene_done = 0;

  bool operator==(const WorldState&) const = default;
};

struct EnemySlot {
  std::string name;  // never cleared
  Number hp = 0;     // below 1 counts as beaten
  Number attack = 0;
  Number defence = 0;

  bool operator==(const EnemySlot&) const = default;
};

struct Battle {
  std::array<EnemySlot, 3> enemies;
  // Set only by the random encounters and kept until the next one sets them.
  Number exp_reward = 0;
  Number gold_reward = 0;
  Number hit_roll = 0;
  Number damage = 0;
  Number hero_flee_roll = 0;
  Number enemy_flee_roll = 0;

  bool operator==(const Battle&) const = default;
};

struct Input {
  // The key a map pass took, or empty.
  std::string key_pressed;
  // The map's encounter roll and the battle's typed target are one value: a battle leaves its
  // last target here, and the encounter step goes on testing its rows against it.
  Number& encounter_roll() { return roll_or_target_; }
  Number& target_choice() { return roll_or_target_; }
  Number encounter_roll() const { return roll_or_target_; }
  Number target_choice() const { return roll_or_target_; }
  Number menu_choice = 0;
  Number item_choice = 0;
  Number item_stored = 0;  // the flag of store_item

  bool operator==(const Input&) const = default;

 private:
  Number roll_or_target_ = 0;
};

struct Game {
  Hero hero;
  WorldState world;
  Battle battle;
  Input input;

  bool operator==(const Game&) const = default;
};

}  // namespace game
