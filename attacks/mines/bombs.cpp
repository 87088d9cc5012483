/*
 * Runs a bomb attack: the setup function prepares the box and soul and creates a dispenser, which
 * drops bombs through the counted base class. Each bomb then moves itself every step, and on
 * reaching the middle column or the soul's row raises its own user event. That event passes the
 * outcome to shield_shot_meets, which also destroys the bomb.
 */
#include "attacks/mines/bombs.h"

#include "attacks/attack_setup.h"
#include "attacks/mines/shield_shots.h"
#include "attacks/turn.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

void atk_bbomb() {
    set_box(180);
    shift_soul(0, 0, 0);
    global.soulmode = 1.4;
    rt::instance_create<obj_bombs_dispencer>(0, 0);
    turn_seconds(5);
}

void obj_bombs_dispencer::onCreate() {
    actm = 7;
    startDrops(15);
}

void obj_bombs_dispencer::drop() {
    const BoxTargets b = box_targets();
    // For a box 180 high the offset is 0 to 140, so rows run from top + 10 to bottom - 30.
    const double y = b.top + 10 + double(rt::irandom_range(0, long(b.bottom - b.top - 40)));
    rt::instance_create<obj_minibomb>(rt::choose({190.0, 450.0}), y);
}

void obj_minibomb::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_minibomb");
    image_speed = 0;
}

void obj_minibomb::onStep() {
    if (leave_with_turn(*this)) return;
    const obj_heartmove* soul = the_soul();
    if (!soul) return;
    x += flight() == 0 ? 3 : -3;
    if (rt::distance_to_object(*this, *soul) <= 54) {
        image_speed = 0.5;
    } else {
        image_speed = 0;
        image_index = 0;
    }
    const BoxTargets b = box_targets();
    const double xo = sprite_xoffset();
    // The middle column is tested before the shield, so a bomb that gets this far explodes
    // whichever way the soul faces.
    if (x >= 285 && x <= 355 && y >= b.top + 4 && y <= b.bottom - 4) {
        rt::event_user(*this, 0);
    } else if (x >= 285 - xo && x <= 355 + xo && y >= soul->y - 37 && y <= soul->y + 37) {
        // The blocking direction is opposite to the flight: a bomb moving right (0) needs a shield
        // facing 180.
        const double blockdir = flight() == 0 ? 180 : 0;
        rt::event_user(*this, soul->nextdir == blockdir ? 1 : 0);
    }
}

void obj_minibomb::onUserEvent(int n) {
    if (obj_heartmove* soul = the_soul(); soul && (n == 0 || n == 1)) shield_shot_meets(*this, *soul, n == 1, false);
}

}  // namespace qm
