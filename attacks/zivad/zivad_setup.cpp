/*
 * Lowers the soul if there is one, and sets global.soulmode whether or not there is.
 */
#include "attacks/zivad/zivad_setup.h"

#include "battle/soul.h"
#include "core/globals.h"

namespace qm {

void zivad_soul(double dy, double mode) {
    if (obj_heartmove* soul = the_soul()) {
        soul->y += dy;
        soul->y_new = soul->y;
        soul->set_direction(270);
    }
    global.soulmode = mode;
}

}  // namespace qm
