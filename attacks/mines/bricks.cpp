/*
 * Runs a brick-breaking attack in which one shard bounces between the box walls, the soul and
 * three rows of blocks. The setup function lays out the rows and creates the shard; from then on
 * the shard does the work in its own step, testing floor, ceiling, walls, paddle and bricks in
 * that order. The blocks hold no logic beyond leaving with the turn, and the shard destroys those
 * it overlaps.
 */
#include "attacks/mines/bricks.h"

#include <cmath>

#include "attacks/attack_setup.h"
#include "attacks/turn.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

void atk_arc_ade() {
    set_box(200, 390, 200);
    shift_soul(0, 20, 90);
    global.soulmode = 1.2;
    const BoxTargets b = box_targets();
    for (int row = 0; row < 3; ++row) {
        const double y = b.top + 5 + 15 * row;
        if (row == 1) {
            rt::instance_create<obj_arc_ade_halfblock>(b.left + 5, y);
            rt::instance_create<obj_arc_ade_halfblock>(b.left + 5 + 230 - 24, y);
            // The middle row is staggered: its full bricks start at left + 27, 73, 119 and 165,
            // against left + 5, 51, 97, 143 and 189 in the other rows, and the half bricks fill
            // the ends.
            for (int i = 1; i <= 4; ++i) rt::instance_create<obj_arc_ade_block>(b.left + 5 - 24 + 46 * i, y);
        } else {
            for (int i = 0; i < 5; ++i) rt::instance_create<obj_arc_ade_block>(b.left + 5 + 46 * i, y);
        }
    }
    rt::instance_create<obj_arc_ade_shard>(320, b.middle() - 20);
    turn_seconds(9);
}

void obj_arc_ade_block::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_arc_ade_block");
    image_speed = 0;
}

void obj_arc_ade_block::onStep() { leave_with_turn(*this); }

void obj_arc_ade_halfblock::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_arc_ade_halfblock");
    image_speed = 0;
}

void obj_arc_ade_halfblock::onStep() { leave_with_turn(*this); }

void obj_arc_ade_shard::onCreate() {
    depth = depth::bullet - 1;
    sprite_index = spr("spr_arc_ade_shard");
    image_speed = 0;
    xstart = x;
    ystart = y;
    set_hspeed(rt::choose({-spd, spd}));
    set_vspeed(spd);
}

// Also resets the speed, so whatever the paddle added is lost with the shard.
void obj_arc_ade_shard::serve() {
    x = xstart;
    y = ystart;
    set_hspeed(rt::choose({-spd, spd}));
    set_vspeed(spd);
}

void obj_arc_ade_shard::onStep() {
    const BoxTargets b = box_targets();
    // Looks two steps ahead: at a vertical speed of 3 the shard counts as fallen once y reaches
    // bottom - 11.
    if (y + 2 * vspeed() >= b.bottom - 5) {
        serve();
        if (obj_heartmove* soul = the_soul(); soul && soul->damaged == 0) HeartHit(*soul, 4);
    }
    if (y + 2 * vspeed() <= b.top + 5) set_vspeed(-vspeed());
    walls();
    paddle();
    if (leave_with_turn(*this)) return;
    bricks();
}

void obj_arc_ade_shard::walls() {
    const BoxTargets b = box_targets();
    if (x + 2 * hspeed() <= b.left + 5) set_hspeed(-hspeed());
    // Reads the speed again, so it sees the direction left by the left wall's test.
    if (x + 2 * hspeed() >= b.right - 5) set_hspeed(-hspeed());
}

void obj_arc_ade_shard::paddle() {
    const obj_heartmove* soul = the_soul();
    if (!soul) return;
    const rt::Box box = bbox();
    const double line = soul->y - 36;
    // True when the shard's lower edge is above the paddle line now but would reach it within two
    // steps; a shard already below the line can't be saved.
    if (box.bottom < line && box.bottom + 2 * vspeed() >= line && box.right >= soul->x - 36 &&
        box.left <= soul->x + 36) {
        // Each return adds 0.5 to both axes without changing the horizontal direction: (-3, 3)
        // becomes (-3.5, -3.5).
        set_hspeed(hspeed() + (hspeed() < 0 ? -0.5 : 0.5));
        set_vspeed(-(vspeed() + 0.5));
    }
}

void obj_arc_ade_shard::bricks() {
    for (obj_arc_ade_block* brick : rt::engine().all<obj_arc_ade_block>()) {
        if (brick->destroyed() || !rt::instances_overlap(*this, *brick)) continue;
        const rt::Box r = brick->bbox();
        const double cx = (bbox_left() + bbox_right()) / 2, cy = (bbox_top() + bbox_bottom()) / 2;
        // The shard's centre tells which side was struck: above or below the brick flips the
        // vertical speed, left or right the horizontal, and a corner both.
        if (cy < r.top || cy > r.bottom) set_vspeed(-vspeed());
        if (cx < r.left || cx > r.right) set_hspeed(-hspeed());
        brick->destroy();
    }
}

}  // namespace qm
