/*
 * Starts three pentagons on the three lines, the outer two from the right and the middle one from
 * the left. VareroShape::onStep calls move(), which reverses each at the box sides on its own, so
 * they drift out of step when their turns differ.
 */
#include "attacks/varero/pentagons.h"

#include "attacks/attack_setup.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

void atk_varero_1() {
    set_box(220);
    global.soulmode = 2;
    const BoxTargets b = box_targets();
    const auto lines = purple_lines();
    const double starts[3][3] = {{b.right - 24, lines[0], 180}, {b.left + 24, lines[1], 0}, {b.right - 24, lines[2], 180}};
    for (const auto& s : starts) rt::instance_create<obj_varero_pentagon_1>(s[0], s[1])->heading = s[2];
    turn_seconds(5);
}

void obj_varero_pentagon_1::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_varero_pentagon");
    image_speed = 0;
}

void obj_varero_pentagon_1::move() {
    const BoxTargets b = box_targets();
    // The speed is 3 px at first, then 4 after one turn and 5 after two; a gain made below counts
    // from the next frame.
    x += (heading == 0 ? 1 : -1) * (3 + add);
    if (heading == 0 && rightSide() >= b.right) {
        heading = 180;
        add += 1;
    } else if (heading == 180 && leftSide() <= b.left) {
        heading = 0;
        add += 1;
    }
}

}  // namespace qm
