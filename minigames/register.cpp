#include "minigames/register.h"

#include "minigames/blocks.h"
#include "minigames/fortress_run.h"
#include "minigames/fortress_title.h"
#include "minigames/hazards.h"
#include "minigames/soul.h"
#include "runtime/engine.h"

namespace qm {

void register_minigame_types(rt::Registry& r) {
    // Fortress Climb
    r.add<obj_fortressclimb_title>();
    r.add<obj_perm>();
    r.add<obj_win_flag>();
    r.add<obj_soul_player>();
    r.add<obj_mini_solid>();
    r.add<obj_motion_platform>();
    r.add<obj_vertical_platform>();
    r.add<obj_spike>();
    r.add<obj_motion_spike>();
    r.add<obj_vertical_spike>();
    r.add<obj_death_cut>();
    r.add<obj_rotategear>();
}

}  // namespace qm
