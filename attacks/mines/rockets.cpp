/*
 * Runs a blocking attack in which a hidden dispenser launches rockets at random intervals from
 * four sides. The dispenser picks the next side in advance, and when its alarm fires creates the
 * rocket from that side's table entry and picks again. Each rocket flies along its own image_angle
 * and settles its meeting with the soul through shield_shot_meets.
 */
#include "attacks/mines/rockets.h"

#include <array>

#include "attacks/attack_setup.h"
#include "attacks/mines/shield_shots.h"
#include "attacks/turn.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

struct Side {
    double x, y;     // the start
    bool atSoulY;    // from the left and right they fly in at the soul's height
    double flight, blockdir;
};

// Each blockdir is the reverse of its flight, so the shield must face where the rocket came from:
// flight 270 needs 90.
constexpr std::array<Side, 4> kSides{
    {{660, 0, true, 180, 0}, {-20, 0, true, 0, 180}, {320, -20, false, 270, 90}, {320, 500, false, 90, 270}}};

}  // namespace

void atk_gary() {
    set_box(270, 340, 100);
    shift_soul(0, -20, 90);
    global.soulmode = 1;
    rt::instance_create<obj_rockets_dispencer>(0, 0);
    turn_seconds(7);
}

void obj_rockets_dispencer::onCreate() {
    visible = false;
    global.soulmode = 1;
    pickNext();
}

void obj_rockets_dispencer::pickNext() {
    act = double(rt::irandom_range(0, 3));
    alarm[0] = int(rt::irandom_range(10, 20));
}

void obj_rockets_dispencer::onStep() { leave_with_turn(*this); }

void obj_rockets_dispencer::onAlarm(int n) {
    if (n != 0) return;
    const Side& s = kSides[size_t(act)];
    const obj_heartmove* soul = the_soul();
    // The height is taken at launch; a rocket doesn't follow the soul afterwards.
    const double sy = soul ? soul->y : box_targets().middle();
    auto* r = rt::instance_create<obj_gary_rocket>(s.x, s.atSoulY ? sy : s.y);
    // Must be set after creation, since onStep uses image_angle as the direction of travel.
    r->image_angle = s.flight;
    r->blockdir = s.blockdir;
    pickNext();
}

void obj_gary_rocket::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_gary_rocket");
    image_speed = 0;
    spd = rt::choose({7.0, 8.0});
}

void obj_gary_rocket::onStep() {
    if (leave_with_turn(*this)) return;
    motion_set(image_angle, spd);
    obj_heartmove* soul = the_soul();
    if (!soul) return;
    const double d = rt::distance_to_object(*this, *soul);
    // The picture changes at 54 and the meeting is settled at 46, so the change comes shortly
    // before contact.
    image_index = d <= 54 ? 1 : 0;
    if (global.soulmode != 0 && d <= 46) shield_shot_meets(*this, *soul, soul->nextdir == blockdir, true);
}

}  // namespace qm
