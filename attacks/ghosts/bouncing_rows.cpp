// Attack 9: circles bounce up and down in columns while the soul starts
// higher; the three ghosts widen and raise the box and add two aqua ones.
#include "attacks/ghosts/bouncing.h"
#include "attacks/ghosts/ghost_scripts.h"
#include "battle/soul.h"
#include "runtime/api.h"

namespace qm {

void hazard_bouncing_rows(bool three) {
    if (three) {
        orange_turn(true, 190, 390, 200);
        rt::instance_create<obj_hazard_bouncycircle_3>(230, 230);
        rt::instance_create<obj_hazard_bouncycircle_3>(410, 230);
        rt::instance_create<obj_hazard_bouncycircle_4>(320, 350);
        rt::instance_create<obj_hazard_bouncycircle_6>(275, 290);
        rt::instance_create<obj_hazard_bouncycircle_6>(365, 290);
    } else {
        orange_turn(false, 220);
        rt::instance_create<obj_hazard_bouncycircle_3>(260, 280);
        rt::instance_create<obj_hazard_bouncycircle_3>(380, 280);
        rt::instance_create<obj_hazard_bouncycircle_4>(320, 360);
    }
    rt::with<obj_hazard_bouncycircle_3>([three](obj_hazard_bouncycircle_3& c) { c.set_vspeed(three ? -3 : 3); });
    if (obj_heartmove* soul = the_soul()) soul->y -= 30;
}

}  // namespace qm
