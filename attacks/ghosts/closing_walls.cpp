// Attack 5: the walls close in on a strip 55 px above the box's home floor.
#include "attacks/ghosts/ghost_scripts.h"
#include "attacks/ghosts/walls.h"

namespace qm {

void hazard_closing_walls(bool three) { place_walls(three, 390 - 55); }

}  // namespace qm
