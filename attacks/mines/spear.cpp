/*
 * Runs a spear that repeats a cycle of sliding, pausing, thrusting and returning. The cycle is a
 * state machine on `at`, advanced partly by onStep and thrust() when a target is reached and
 * partly by alarm 0 when a wait ends. Both halves share x1 and y1 as the current targets, so a
 * change of state usually comes with a new target.
 */
#include "attacks/mines/spear.h"

#include <cmath>

#include "attacks/attack_setup.h"
#include "battle/controller.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

// Moves v toward target by step, arriving exactly.
double approach(double v, double target, double step) {
    // From 100 to 112 by 5 gives 105, 110, 112; landing exactly lets callers compare with ==.
    return std::fabs(target - v) <= step ? target : v + (target > v ? step : -step);
}

}  // namespace

void atk_windup_soldier() {
    set_box(200, 390, 170);
    shift_soul(0, 30, 90);
    global.soulmode = 1.2;
    const BoxTargets b = box_targets();
    rt::instance_create<obj_wusoldier_spear>(320, b.top + 5);
    turn_seconds(7);
}

void obj_wusoldier_spear::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_wusoldier_spear");
    image_speed = 0;
    // Needs x to be set already, since it rejects a target equal to the present x.
    newTarget();
    y1 = y;
}

void obj_wusoldier_spear::newTarget() {
    const BoxTargets b = box_targets();
    do {
        x1 = double(rt::irandom_range(long(b.left + 20), long(b.right - 20)));
    } while (x1 == x);
    at = 0;
}

void obj_wusoldier_spear::onStep() {
    const obj_battlecontroller* c = the_controller();
    if (!c || c->stage == 0) {
        destroy();
        return;
    }
    x = approach(x, x1, 5);
    if (x == x1 && at == 0) {
        // Leaving state 0 at once keeps the alarm from being rearmed on every step.
        at = 1;
        alarm[0] = 2;
    }
    if (at >= 2) thrust();
}

void obj_wusoldier_spear::thrust() {
    obj_heartmove* soul = the_soul();
    if (!soul) return;
    const double h = sprite_height();
    if (y < y1) {
        // The catch is tested before the floor: the soul must be within 24 sideways with the
        // spear's tip close above it.
        if (y + h + 5 >= soul->y - 42 && std::fabs(x - soul->x) <= 24) {
            if (at <= 4) {
                y1 = ystart;
                at = 5;
                alarm[0] = 5;
            }
        } else if (y + h + 5 >= y1) {
            y = y1;
            // Reaching the floor costs 2 to 4 HP wherever the soul stands, unless its `damaged` is
            // nonzero.
            if (soul->damaged == 0) HeartHit(*soul, double(rt::irandom_range(2, 4)));
        } else {
            y += 5;
        }
    } else if (y > y1) {
        y = approach(y, y1, 5);
    } else if (at == 2) {
        // The spear rests on its target here: state 2 means it is at the floor, state 4 that it is
        // back at the top.
        at = 3;
        alarm[0] = 5;
    } else if (at == 4) {
        at = 5;
        alarm[0] = 10;
    }
}

void obj_wusoldier_spear::onAlarm(int n) {
    if (n != 0) return;
    if (at == 1) {
        y1 = box_targets().bottom - sprite_height() - 5;
        at = 2;
    } else if (at == 3) {
        y1 = ystart;
        at = 4;
    } else if (at == 5) {
        newTarget();
    }
}

}  // namespace qm
