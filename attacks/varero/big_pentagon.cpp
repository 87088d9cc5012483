/*
 * Sends one large shape bouncing through the box at a constant 3 px a frame on both axes. The
 * attack sets the box and soul mode, then creates the shape from the new targets;
 * VareroShape::onStep later calls move() for as long as the turn runs.
 */
#include "attacks/varero/big_pentagon.h"

#include "attacks/attack_setup.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

void bigPentagon(double x1n, double seconds) {
    set_box(x1n);
    global.soulmode = 2;
    const BoxTargets b = box_targets();
    rt::instance_create<obj_varero_bigpentagon>(b.width(), b.middle());
    turn_seconds(seconds);
}

}  // namespace

void atk_varero_2() { bigPentagon(220, 7); }
void atk_varero_3() { bigPentagon(240, 7); }

// Drawn at twice its picture's size; its origins are the drawn half-extents.
void obj_varero_bigpentagon::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_varero_bigpentagon");
    image_speed = 0;
}

// An edge turns the shape only while it is heading for that edge. One that has overshot, or that
// starts beyond the left side with side at 1, therefore moves on inward instead of flipping on
// every frame.
void obj_varero_bigpentagon::move() {
    const BoxTargets b = box_targets();
    x += 3 * side;
    y += 3 * ceiling;
    if (side == 1 && rightSide() >= b.right) side = -1;
    else if (side == -1 && leftSide() <= b.left) side = 1;
    if (ceiling == 1 && y + sprite_yoffset() >= b.bottom) ceiling = -1;
    else if (ceiling == -1 && y - sprite_yoffset() <= b.top) ceiling = 1;
}

}  // namespace qm
