/*
 * Runs a whole turn from one PlainAttack record. plain_attack copies the record into the box, the
 * soul, the global soul mode and the controller's timer, then hands it to a new dispenser. The
 * dispenser's alarm calls fire again and again, and fire chooses the bullet from the record's
 * mode. Shield modes send an obj_plainshot, which tests the soul itself; the other modes send an
 * obj_plainbullet, which hurts through par_attack. Dispenser, bullets and shots each check
 * turn_over every step and remove themselves.
 */
#include "attacks/plain.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/border.h"
#include "battle/controller.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

// A missing controller counts as over, so leftover objects go away instead of waiting for a stage
// that never comes.
bool turn_over() {
    obj_battlecontroller* c = the_controller();
    return !c || c->stage != 8;
}

// Modes are decimals such as 1.4 held in doubles, so they are compared with a small tolerance.
bool is_mode(double mode, double value) { return std::fabs(mode - value) < 1e-9; }

// The directions a shot may come from in a shield mode: the ones the
// shield can face.
std::vector<double> shot_directions(double mode) {
    if (is_mode(mode, 1.4) || is_mode(mode, 1.5)) return {0, 180};
    if (is_mode(mode, 1.6)) return {90, 270};
    return {0, 90, 180, 270};
}

bool shield_mode(double mode) {
    return is_mode(mode, 1) || is_mode(mode, 1.4) || is_mode(mode, 1.5) || is_mode(mode, 1.6);
}

}  // namespace

// Without a box or a controller nothing is changed at all; without a soul the rest of the attack
// still runs.
void plain_attack(const PlainAttack& a) {
    obj_border* box = the_border();
    obj_heartmove* soul = the_soul();
    obj_battlecontroller* c = the_controller();
    if (!box || !c) return;
    box->x1n = a.x1n;
    box->y1n = a.y1n;
    box->htn = a.htn;
    global.soulmode = a.mode;
    if (soul) {
        soul->x = 320 + a.soulDx;
        // The box is given by its bottom edge and height, so its middle is y1n - htn / 2: 390 - 70
        // = 320 with the defaults.
        soul->y = a.y1n - a.htn / 2 + a.soulDy;
        soul->x_new = soul->x;
        soul->y_new = soul->y;
        soul->nextdir = a.nextdir;
    }
    if (a.orange) c->ometer_xn = 0;
    if (is_mode(a.mode, 1.3)) {
        // The floor the soul walks on.
        auto* floor = rt::instance_create<par_platform>(a.x1n, a.y1n - 5);
        floor->sprite_index = spr("spr_plainfloor");
        // The box runs from x1n to 640 - x1n; an x1n of 30 gives 580 / 20 = 29.
        floor->image_xscale = (640 - 2 * a.x1n) / 20;
    }
    auto* d = rt::instance_create<obj_plaindispenser>(0, 0);
    // The record arrives after onCreate, which doesn't read it; the first shot is 10 frames off,
    // so it finds the record filled in.
    d->attack = a;
    c->alarm[0] = int(std::lround(a.seconds * rt::room_speed()));
}

void obj_plaindispenser::onCreate() {
    visible = false;
    alarm[0] = 10;
}

void obj_plaindispenser::onStep() {
    if (turn_over()) destroy();
}

void obj_plaindispenser::onAlarm(int n) {
    if (n != 0) return;
    fire();
    // The fraction is dropped, and anything below 1 becomes one bullet a frame.
    alarm[0] = std::max(1, int(attack.every));
}

void obj_plaindispenser::fire() {
    const PlainAttack& a = attack;
    double left = a.x1n, right = 640 - a.x1n, bottom = a.y1n, top = a.y1n - a.htn;
    obj_heartmove* soul = the_soul();
    if (shield_mode(a.mode)) {
        if (!soul) return;
        std::vector<double> dirs = shot_directions(a.mode);
        // irandom includes its upper bound, hence the size less one.
        double from = dirs[size_t(rt::irandom(long(dirs.size()) - 1))];
        // The shot starts off the soul's side `from` and flies back at it.
        double sx = soul->x + 200 * std::cos(from * M_PI / 180), sy = soul->y - 200 * std::sin(from * M_PI / 180);
        // Rounding drops the tiny remainder cos and sin leave at right angles, so the shot stays
        // exactly in line with the soul. From 90 it starts 200 px above and travels at 270,
        // downward.
        auto* shot = rt::instance_create<obj_plainshot>(std::round(sx), std::round(sy));
        shot->travel = std::fmod(from + 180, 360);
        shot->motion_set(shot->travel, a.speed);
        return;
    }
    obj_plainbullet* b = nullptr;
    if (is_mode(a.mode, 1.1)) {
        // Across the box from the right, at a height the soul can dodge.
        b = rt::instance_create<obj_plainbullet>(right + 10, rt::random_range(top + 20, bottom - 20));
        b->motion_set(180, a.speed);
    } else if (is_mode(a.mode, 2)) {
        // Along one of the three lines.
        double lines[3] = {bottom - a.htn / 1.25, bottom - a.htn / 2, bottom - a.htn / 5};
        bool fromLeft = rt::irandom(1) == 0;
        b = rt::instance_create<obj_plainbullet>(fromLeft ? left - 10 : right + 10, std::round(lines[rt::irandom(2)]));
        b->motion_set(fromLeft ? 0 : 180, a.speed);
    } else if (is_mode(a.mode, 3)) {
        // The bullet starts 10 px outside the edge opposite its flight: 0 enters from the left, 90
        // from below, 180 from the right, 270 from above.
        double dir = double(rt::irandom(3)) * 90;
        double bx = dir == 0 ? left - 10 : dir == 180 ? right + 10 : rt::random_range(left + 15, right - 15);
        double by = dir == 90 ? bottom + 10 : dir == 270 ? top - 10 : rt::random_range(top + 15, bottom - 15);
        b = rt::instance_create<obj_plainbullet>(bx, by);
        b->motion_set(dir, a.speed);
    } else {
        // Falling from above the box.
        b = rt::instance_create<obj_plainbullet>(rt::random_range(left + 20, right - 20), top - 10);
        b->motion_set(270, a.speed);
    }
}

void obj_plainbullet::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_pellet");
}

void obj_plainbullet::onStep() {
    if (turn_over() || x < -40 || x > 680 || y < -40 || y > 520) destroy();
}

void obj_plainshot::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_plainshot");
    image_speed = 0;
}

void obj_plainshot::onStep() {
    if (turn_over()) {
        destroy();
        return;
    }
    image_angle = travel;
    obj_heartmove* soul = the_soul();
    if (!soul || rt::distance_to_object(*this, *soul) >= 46) return;
    if (ShieldBlock(*soul, travel)) shield_blocked(*soul);
    else HeartHit(*soul, 4);
    // Blocked or not, the shot goes here, so it counts only once.
    destroy();
}

}  // namespace qm
