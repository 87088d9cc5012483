/*
 * Lists the mini-games' object types for the engine's registry, grouped by game, so one call makes
 * them known to it.
 */
#include "minigames/register.h"

#include "minigames/arcade.h"
#include "minigames/blocks.h"
#include "minigames/cups.h"
#include "minigames/fortress_prototype.h"
#include "minigames/fortress_run.h"
#include "minigames/fortress_title.h"
#include "minigames/hazards.h"
#include "minigames/slot_machine.h"
#include "minigames/snail_race.h"
#include "minigames/soul.h"
#include "minigames/table_flips.h"
#include "runtime/engine.h"

namespace qm {

// An object type added to one of these headers needs its own line here. The helper base SnailBase
// is not listed, while bases that are objects themselves, such as obj_spike, are.
void register_minigame_types(rt::Registry& r) {
    // The earlier Fortress Climb of the two test rooms
    r.add<obj_fortressclimb>();
    // This type derives from obj_soul_player, which is added further down, so the list does not
    // run base first.
    r.add<obj_fc_heartmove>();
    // obj_solid likewise comes before its base, obj_mini_solid.
    r.add<obj_solid>();
    r.add<obj_fc_solid>();
    r.add<obj_fc_platform>();
    r.add<obj_fc_platform1>();
    r.add<obj_fc_platform2>();
    r.add<obj_fc_spike>();
    r.add<obj_fc_goal>();
    // The first tent's games and, on the killing route, their tables
    r.add<obj_3cups_game>();
    r.add<obj_minicup>();
    r.add<obj_snailrace_game>();
    r.add<obj_minisnail>();
    r.add<obj_minibadsnail>();
    r.add<obj_minisnailracefinish>();
    r.add<obj_3cups_flip>();
    r.add<obj_snailrace_flip>();
    r.add<obj_tableflip>();
    // The arcade
    r.add<obj_fortressclimb_play>();
    r.add<obj_slotmachine_play>();
    r.add<obj_slotmachine>();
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
