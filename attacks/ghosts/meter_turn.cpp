// The three ghosts' first turn: nothing but the heat meter for 9 s.
#include "attacks/ghosts/ghost_scripts.h"
#include "attacks/ghosts/hazards.h"

namespace qm {

void atk_zavovo_1() { orange_turn(true, 220, 390, 140, 270); }

}  // namespace qm
