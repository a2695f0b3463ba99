#include "game/status_screen.h"

#include "game/map_pass.h"

namespace game {

void show_status_screen(const Game& game, console::Console& con) {
  const Hero& hero = game.hero;
  using console::zone;

  con.clear_screen();
  con.set_colour(console::colour::white);
  // No row is placed by the cursor: the clear puts row 1 at the top and each line end the next.
  con.print(hero.name);
  // The status line from the glyph on. The totals are shown as they stand, not recomputed.
  print_status_figures(con, hero);
  con.print("POWER-", hero.power, zone, "DEFENCE-", hero.defence);
  con.print("! ", hero.weapon.name, zone, hero.weapon.value);
  con.print("O ", hero.armour.name, zone, hero.armour.value);
  con.print("^ ", hero.helmet.name, zone, hero.helmet.value);
  con.print("NEXT LEVEL-", hero.exp_needed, zone, "GOLD-", hero.gold);
  // A free slot prints nothing; the next slot still starts at its own zone.
  con.print(hero.items[0], zone, hero.items[1], zone, hero.items[2], zone, hero.items[3], zone,
            hero.items[4]);
  // Takes no key: the key that ends the wait is the next map pass's key.
  con.wait_key();
  con.clear_screen();
}

}  // namespace game
