/*
 * Shared steps for attack scripts, acting on the current box, soul and controller. The set-up
 * helpers look their object up at each call and change nothing when there is none.
 */
#include "attacks/attack_setup.h"

#include <cmath>

#include "battle/border.h"
#include "battle/controller.h"
#include "battle/soul.h"
#include "runtime/api.h"

namespace qm {

obj_border* set_box(double x1n, double y1n, double htn) {
    obj_border* box = the_border();
    if (!box) return nullptr;
    box->x1n = x1n;
    box->y1n = y1n;
    box->htn = htn;
    return box;
}

void shift_soul(double dx, double dy, double nextdir) {
    obj_heartmove* soul = the_soul();
    if (!soul) return;
    soul->x += dx;
    soul->y += dy;
    soul->x_new = soul->x;
    soul->y_new = soul->y;
    soul->nextdir = nextdir;
}

void turn_frames(int frames) {
    if (obj_battlecontroller* c = the_controller()) c->alarm[0] = frames;
}

// Rounds to the nearest whole frame: 7.5 seconds at a room speed of 30 gives 225.
void turn_seconds(double seconds) { turn_frames(int(std::lround(seconds * rt::room_speed()))); }

BoxTargets box_targets() {
    const obj_border* box = the_border();
    if (!box) return {};
    // The right edge mirrors the left across a width of 640, and y1n is the bottom: 220, 390 and
    // 140 give 220 to 420 across and 250 to 390 down.
    return {box->x1n, 640 - box->x1n, box->y1n - box->htn, box->y1n};
}

void hit_soul(obj_heartmove& soul, int lo, int hi) { HeartHit(soul, double(rt::irandom_range(lo, hi))); }

}  // namespace qm
