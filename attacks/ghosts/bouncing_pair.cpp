// Attack 7: a purple and a red circle bounce round the box; the three
// ghosts make the box taller and add an aqua one.
#include "attacks/ghosts/bouncing.h"
#include "attacks/ghosts/ghost_scripts.h"
#include "runtime/api.h"

namespace qm {

void hazard_bouncing_pair(bool three) {
    orange_turn(three, 220, 390, three ? 180 : 140);
    launch_both_ways(*rt::instance_create<obj_hazard_bouncycircle_1>(260, 280));
    launch_both_ways(*rt::instance_create<obj_hazard_bouncycircle_2>(380, 280));
    if (three) launch_both_ways(*rt::instance_create<obj_hazard_bouncycircle_5>(320, 250));
}

}  // namespace qm
