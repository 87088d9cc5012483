/*
 * Moves the spotlights, whose opacity also scales their colour change, speed and distance from the
 * centre, and animates the guide's true form, whose depth is renewed every step.
 */
#include "chapter2/stage_lights.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/helpers.h"
#include "runtime/api.h"

namespace qm {

namespace {

double rad(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

void obj_stagelights::onCreate() {
    image_alpha = 0;
    visible = false;  // the darkness draws it
    startx = x;
    starty = y;
}

void obj_stagelights::fields(rt::Fields& f) {
    f("hue", hue)("sat", sat)("val", val)("angle", angle)("fade", fade)("startx", startx)("starty", starty);
}

void obj_stagelights::onStep() {
    // With fade 1 a light is full after 14 steps (0.075 each); it then turns 3 degrees a step, 120
    // steps a round. At opacity 0 it rests on the centre.
    image_alpha = std::clamp(image_alpha + 0.075 * fade, 0.0, 1.0);
    hue = std::fmod(hue + 5.0 / 255 * image_alpha, 1.0);
    angle = std::fmod(angle + 3 * image_alpha, 360.0);
    x = startx + std::cos(rad(angle)) * 70 * image_alpha;
    y = starty + std::sin(rad(angle)) * 60 * image_alpha;
}

void obj_realzavovo::onCreate() {
    sprite_index = rt::sprite_find("spr_zavovo_change");
    image_index = 0;
    image_speed = 0;
    scr_depth(*this);
}

void obj_realzavovo::onStep() { scr_depth(*this); }

void obj_realzavovo::onAnimationEnd() {
    // The other sprites keep their animation.
    if (sprite_index != rt::sprite_find("spr_zavovo_eyeblink")) return;
    image_speed = 0;
    image_index = std::max(0, rt::sprite_get_number(sprite_index) - 1);
}

}  // namespace qm
