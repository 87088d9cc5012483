/*
 * Makes this group's attacks and objects known to the game. Each attack is entered under a name
 * and a number with its setup function, and each concrete object class is added to the registry
 * passed in.
 */
#include "attacks/mines/register.h"

#include "attacks/mines/bombs.h"
#include "attacks/mines/bricks.h"
#include "attacks/mines/football.h"
#include "attacks/mines/paint.h"
#include "attacks/mines/rockets.h"
#include "attacks/mines/spear.h"
#include "attacks/mines/tears.h"
#include "battle/attack_registry.h"
#include "runtime/engine.h"

namespace qm {

void register_mines_attacks(rt::Registry& r) {
    // The numbers 20 to 26 are used once each; a new attack needs one of its own.
    attack_register("atk_fluffy", 20, atk_fluffy);
    attack_register("atk_sadshroom", 21, atk_sadshroom);
    attack_register("atk_gary", 22, atk_gary);
    attack_register("atk_notepad", 23, atk_notepad);
    attack_register("atk_arc_ade", 24, atk_arc_ade);
    attack_register("atk_windup_soldier", 25, atk_windup_soldier);
    attack_register("atk_bbomb", 26, atk_bbomb);

    // CountedDropper is left out because it is abstract; its two concrete dispensers are added
    // instead.
    r.add<obj_football_goal>();
    r.add<obj_football_ball>();
    r.add<obj_tears_dispencer>();
    r.add<obj_sad_tear>();
    r.add<obj_rockets_dispencer>();
    r.add<obj_gary_rocket>();
    r.add<obj_paint_dispencer>();
    r.add<obj_paint>();
    r.add<obj_notepad>();
    r.add<obj_arc_ade_block>();
    r.add<obj_arc_ade_halfblock>();
    r.add<obj_arc_ade_shard>();
    r.add<obj_wusoldier_spear>();
    r.add<obj_bombs_dispencer>();
    r.add<obj_minibomb>();
}

}  // namespace qm
