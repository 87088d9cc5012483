/*
 * Runs an attack of falling tears whose number and length both depend on the first monster's
 * `tears`. The setup function creates a dispenser, sets its count, and the counted base class then
 * calls drop() for each tear.
 */
#include "attacks/mines/tears.h"

#include <algorithm>
#include <cmath>

#include "attacks/attack_setup.h"
#include "attacks/turn.h"
#include "battle/depths.h"
#include "battle/monster_slot.h"
#include "battle/named.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

int sadshroom_tears() {
    // Rounds down before limiting: 2.9 counts as 2, and an empty slot as 0.
    const obj_monster* m = monster_slot(1);
    return m ? int(std::clamp(std::floor(m->tears), 0.0, 3.0)) : 0;
}

void atk_sadshroom() {
    set_box(200);
    shift_soul(0, 30, 270);
    global.soulmode = 1.2;
    auto* d = rt::instance_create<obj_tears_dispencer>(0, 0);
    // Replaces the default count before the first alarm can fire; 2 tears give 5 drops in a 6
    // second turn.
    d->actm = 1 + 2 * sadshroom_tears();
    turn_seconds(2 + 2 * sadshroom_tears());
}

void obj_tears_dispencer::onCreate() { startDrops(20); }

void obj_tears_dispencer::drop() {
    const BoxTargets b = box_targets();
    // Divides the width rather than picking a column: at 200 the offsets are 200, 100, 66, 50, 40
    // or 33.
    const double k = double(rt::irandom_range(1, 6));
    rt::instance_create<obj_sad_tear>(b.left + std::floor(b.width() / k), b.top + 2);
}

void obj_sad_tear::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_sad_tear");
    image_speed = 0;
    set_vspeed(4);
}

void obj_sad_tear::onStep() {
    if (leave_with_turn(*this)) return;
    if (bbox_bottom() >= box_targets().bottom) destroy();
}

}  // namespace qm
