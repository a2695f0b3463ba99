// Storing an item: the lowest free slot takes it; with every slot taken nothing changes.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/item_slots.h"
#include "game/state.h"

namespace {

using console::Number;
using Slots = std::array<std::string, 5>;

// A slot counts as free when its string is empty. Each case makes one store into a new game, so
// the flag afterwards tells the outcome: 1 for stored, 0 for refused. In the second case the item
// goes into index 1 and the full slots around it keep their places.
TEST(ItemSlots, TheLowestFreeSlotTakesTheItem) {
  struct Case {
    const char* name;
    Slots before;
    Number flag_before;
    Slots after;
    Number flag_after;
  };
  const Case cases[] = {
      {"all free", {}, 0, {"MEDICINE", "", "", "", ""}, 1},
      {"slot 2 freed in battle",
       {"MEDICINE", "", "SMOKE BOMB", "BODY HEALER", "PASSWORD"},
       0,
       {"MEDICINE", "MEDICINE", "SMOKE BOMB", "BODY HEALER", "PASSWORD"},
       1},
      // What an earlier store left in the flag does not matter.
      {"flag left at 1", {"MEDICINE", "", "", "", ""}, 1, {"MEDICINE", "MEDICINE", "", "", ""}, 1},
      {"all taken: nothing stored",
       {"MEDICINE", "MEDICINE", "MEDICINE", "MEDICINE", "MEDICINE"},
       1,
       {"MEDICINE", "MEDICINE", "MEDICINE", "MEDICINE", "MEDICINE"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::Game game;
    game.hero.items = c.before;
    // The refused case starts from 1 and must end at 0, which shows that a refusal clears the flag
    // and does not just leave it alone.
    game.input.item_stored = c.flag_before;
    game::store_item(game, "MEDICINE");
    EXPECT_EQ(game.hero.items, c.after);
    EXPECT_EQ(game.input.item_stored, c.flag_after);
  }
}

TEST(ItemSlots, SuccessiveStoresFillTheSlotsInTurn) {
  game::Game game;
  const char* items[] = {"MEDICINE", "BODY HEALER", "SMOKE BOMB", "PASSWORD", "MEDICINE"};
  for (const char* item : items) game::store_item(game, item);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(game.hero.items,
            (Slots{"MEDICINE", "BODY HEALER", "SMOKE BOMB", "PASSWORD", "MEDICINE"}));
  // A sixth store meets five full slots: the last one is not overwritten, and the flag drops back
  // to 0.
  game::store_item(game, "SMOKE BOMB");
  EXPECT_EQ(game.hero.items[4], "MEDICINE");
  EXPECT_EQ(game.input.item_stored, 0);
}

}  // namespace
