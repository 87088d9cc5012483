/*
 * Runs a timing attack in which the aim's x at the key press decides the damage. The aim gains
 * speed each step until a press or the far edge settles the strike; the base aim and bar supply
 * the rest, and the overrides here run after the base code so that their values win.
 */
#include "battle/legacy_purple.h"

#include <cmath>

#include "battle/monster_slot.h"
#include "battle/named.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kFirst = 248, kLast = 391;
constexpr double kSpeedUp = 0.45;

struct Zone {
    double to, low, high, perAt;
};
// Kept in rising order of `to`, since the first zone that reaches x is taken. At x 300 with AT 10
// and DF 5 the second zone gives 15 to 23, plus 40, less 5: 50 to 58.
constexpr Zone kZones[] = {{294, 10, 20, 2}, {344, 15, 23, 4}, {382, 20, 28, 6}, {kLast, 26, 32, 10}};

}  // namespace

double purple_damage(double x, const obj_monster& target) {
    if (x < kFirst || x > kLast) return 0;
    if (target.spared != 0) return target.hpm + double(rt::irandom_range(-5, 5));
    for (const Zone& z : kZones)
        if (x <= z.to) return double(rt::irandom_range(long(z.low), long(z.high))) + z.perAt * global.at - target.def;
    return 0;
}

void obj_attackbar_purple::onCreate() {
    obj_attackbar::onCreate();
    sprite_index = spr("spr_attackbar_purple");
    image_speed = 1;
}

void obj_attackbar_purple::onStep() {
    obj_attackbar::onStep();
    image_xscale = 1;
    image_yscale = image_alpha;
}

void obj_aim_purple::onCreate() {
    obj_aim::onCreate();
    set_hspeed(1);
}

void obj_aim_purple::onStep() {
    if (hspeed() == 0) return;
    obj_monster* target = attack_target();
    if (!target) {
        set_hspeed(0);
        return;
    }
    obj_attackbar_purple* bar = rt::instance_first<obj_attackbar_purple>();
    if (rt::keyboard_check_pressed(rt::vk::key('z'))) {
        const bool over = bar && rt::instances_overlap(*this, *bar);
        dmg = over ? purple_damage(x, *target) : 0;
        strike(*target);
        return;
    }
    // Running past the last zone without a press counts as a miss. The key is tested first, so a
    // press on this same step still goes through the overlap test.
    if (x > kLast) {
        dmg = 0;
        strike(*target);
        return;
    }
    set_hspeed(hspeed() + kSpeedUp);
}

// Only the position is rounded; hspeed keeps its fraction, so the steady gain of 0.45 a step is
// not lost.
void obj_aim_purple::onEndStep() { x = std::round(x); }

void obj_aim_purple::slash(double sx, double sy) { rt::instance_create<obj_attack_purple>(sx, sy); }

double obj_attack_purple::numberY(const obj_monster& target) const {
    // Taking off the y offset gives the top edge of the picture, whatever its origin; the number
    // stands 40 px above that.
    return target.y - target.sprite_yoffset() - 40;
}

}  // namespace qm
