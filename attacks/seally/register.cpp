/*
 * Registers Seally's attacks and balls; the three attacks share number 0, so only their names tell
 * them apart.
 */
#include "attacks/seally/register.h"

#include "attacks/seally/bouncing_balls.h"
#include "attacks/seally/juggled_ball.h"
#include "attacks/seally/thrown_balls.h"
#include "battle/attack_registry.h"
#include "runtime/engine.h"

namespace qm {

void register_seally_attacks(rt::Registry& r) {
    attack_register("atk_seally_1", 0, atk_seally_1);
    attack_register("atk_seally_2", 0, atk_seally_2);
    attack_register("atk_seally_3", 0, atk_seally_3);
    r.add<obj_seally_ball1>();
    r.add<obj_seally_ball2>();
    r.add<obj_seally_ball3>();
}

}  // namespace qm
