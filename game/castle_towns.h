// The two castle towns, ISE CASTLE in the forest and MIKAWA CASTLE in the eastern area: inn,
// arms shop and guild behind one menu.
#pragma once

#include <string_view>

#include "console/console.h"
#include "game/map_pass.h"
#include "game/state.h"

namespace game {

struct CastleTown {
  std::string_view name;  // printed in the header
  Cell square;            // the town's square on its area's map
};

inline constexpr CastleTown ise_castle{"ISE CASTLE", {19, 33}};        // in the forest
inline constexpr CastleTown mikawa_castle{"MIKAWA CASTLE", {17, 39}};  // in the eastern area

// The town menu loop; on leaving, the hero stands one row above the square. A step of the
// calling pass, which goes on with its next step afterwards.
void visit_castle_town(Game& game, console::Console& con, const CastleTown& town);

}  // namespace game
