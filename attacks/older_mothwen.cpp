/*
 * Stages a timed attack around the middle of the box. atk_mothwen_1 sets the box, then creates six
 * circling butterflies and one falling giant. The six share no state: each takes its place on the
 * circle from how many exist when it is created, and each carries its own alarm. The first alarm
 * to fire ends the turn for the whole group. The giant runs on its own and leaves an obj_bigbam
 * where it lands.
 */
#include "attacks/older_mothwen.h"

#include "attacks/attack_setup.h"
#include "battle/controller.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "core/helpers.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr int kButterflies = 6;
constexpr double kRadius = 25, kTurnDegrees = 3, kApart = 60;
constexpr int kTurnFrames = 5 * 30;

}  // namespace

void atk_mothwen_1() {
    set_box(240);
    const BoxTargets b = box_targets();
    for (int i = 0; i < kButterflies; ++i) rt::instance_create<obj_mothwen_butterflies>(320, b.middle());
    // A giant still falling from an earlier call is kept, so there are never two.
    if (!rt::instance_exists<obj_mothwen_bigfly>()) rt::instance_create<obj_mothwen_bigfly>(320, -100);
}

void obj_mothwen::onCreate() {
    sprite_index = spr("spr_mothwen");
    image_speed = 0;
}

// 30 frames at +1 px and 60 at -0.5 px cancel out, so the picture is back at its starting height
// every 90 frames.
void obj_mothwen::onStep() {
    y += phase < 30 ? 1 : -0.5;
    phase = phase + 1 >= 90 ? 0 : phase + 1;
}

void obj_mothwen_bigfly::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_mothwen_butterfly");
    image_xscale = image_yscale = 5;
    gravity = 0.5;
    gravity_direction = 270;
}

void obj_mothwen_bigfly::onStep() {
    image_angle += 5;
    if (y < rt::room_height()) return;
    play_sfx("snd_damage");
    rt::instance_create<obj_bigbam>(x, y);
    destroy();
}

void obj_bigbam::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_bigbam");
}

// Growth compounds at 5% a frame while the alpha runs out in about 20 frames, so the cloud ends
// near 1.05^20, or 2.65 times its first size.
void obj_bigbam::onStep() {
    image_xscale += image_xscale * 0.05;
    image_yscale = image_xscale;
    image_alpha -= 0.05;
    if (image_alpha <= 0) destroy();
}

void obj_mothwen_butterflies::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_mothwen_butterfly");
    image_speed = 0.25;
    cx = x;
    cy = y;
    // The count includes this butterfly, so the first gets 0 degrees and the sixth 5 * 60 = 300.
    // Butterflies left from before would shift the spacing.
    angle = kApart * double(rt::instance_number<obj_mothwen_butterflies>() - 1);
    alarm[0] = kTurnFrames;
}

void obj_mothwen_butterflies::onStep() {
    angle += kTurnDegrees;
    x = cx + kRadius * degcos(angle);
    // Minus, because y grows downward: the butterflies circle counterclockwise, 120 frames to a
    // round.
    y = cy - kRadius * degsin(angle);
}

// The butterflies end the monsters' turn themselves: the turn's end takes
// them, the dust and the soul away.
void obj_mothwen_butterflies::onAlarm(int n) {
    if (n != 0) return;
    if (obj_battlecontroller* c = the_controller()) c->turnEnd();
    // Takes this butterfly too, and runs even when there is no controller to end the turn.
    rt::instance_destroy_all<obj_mothwen_butterflies>();
}

}  // namespace qm
