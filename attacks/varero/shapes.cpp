/*
 * Gives the shapes their common step: leave if the turn is over, otherwise hurt a touched soul
 * that is not invincible, then move.
 */
#include "attacks/varero/shapes.h"

#include "attacks/attack_setup.h"
#include "attacks/turn.h"
#include "battle/border.h"
#include "battle/soul.h"
#include "runtime/api.h"

namespace qm {

void VareroShape::onStep() {
    if (leave_with_turn(*this)) return;
    if (obj_heartmove* soul = the_soul(); soul && soul->damaged == 0 && rt::instances_overlap(*this, *soul))
        hit_soul(*soul, 1, 3);
    move();
}

std::array<double, 3> purple_lines() {
    const obj_border* box = the_border();
    // With the fallback values the lines are at 278, 320 and 362.
    const double bottom = box ? box->y1n : 390, ht = box ? box->ht : 140;
    return {bottom - ht / 1.25, bottom - ht / 2, bottom - ht / 5};
}

}  // namespace qm
