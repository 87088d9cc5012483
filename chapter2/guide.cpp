/*
 * Moves and dresses the guide each frame: depth, fade, limits on his dash, sprite by facing, then
 * the door that removes him. Subclasses vary this by overriding the fade or the limits, not the
 * order.
 */
#include "chapter2/guide.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/room_table.h"
#include "overworld/travel.h"
#include "runtime/api.h"

namespace qm {

namespace {

const char* const kOrdinary[4] = {"spr_zavovo_right", "spr_zavovo_back", "spr_zavovo_left", "spr_zavovo_front"};
const char* const kDowncast[4] = {"spr_zavovo_right_geno", "spr_zavovo_back", "spr_zavovo_left_geno",
                                  "spr_zavovo_front_geno"};

}  // namespace

int GuideActor::facingSprite(double facing) {
    // The double fmod brings a negative facing into range: -90 becomes 270, quarter 3, the front
    // sprite; 360 becomes 0, the right one.
    const int quarter = int(std::floor(std::fmod(std::fmod(facing, 360) + 360, 360) / 90)) % 4;
    return rt::sprite_find((global.genocide == 1 ? kDowncast : kOrdinary)[quarter]);
}

void GuideActor::onCreate() {
    image_speed = 0.2;
    dirs = 0;
    fade = 0;
    sprite_index = facingSprite(direction());
}

void GuideActor::fields(rt::Fields& f) { f("dirs", dirs)("fade", fade); }

void GuideActor::onStep() {
    scr_depth(*this);
    fadeStep();
    // An overriding fadeStep may destroy him, and then nothing below may run.
    if (destroyed()) return;
    keepInPlace();
    if (dirs == 1) sprite_index = facingSprite(direction());
    if (rt::place_meeting<obj_door>(*this, x, y)) destroy();
}

// A full fade takes 14 frames.
void GuideActor::fadeStep() { image_alpha = std::clamp(image_alpha + 0.075 * fade, 0.0, 1.0); }

// The path, which moves him after this, still puts him on its course.
void GuideActor::stopAtX(double limit) {
    // Tested before the move: at x 238 with speed 5 he would reach 243, so he is put on 240.
    if (x + hspeed() < limit) return;
    set_hspeed(0);
    x = limit;
}

void obj_zavovo_1::keepInPlace() {
    if (rt::room() == room_forest2) stopAtX(240);
    if (rt::room() == room_forestend && vspeed() != 0 && y + vspeed() >= 240) {
        set_vspeed(0);
        set_direction(270);
        y = 240;
    }
}

void obj_zavovo_1::onPathEnd() {
    if (rt::room() != room_forestend) destroy();
}

void obj_zavovo_2::onCreate() {
    GuideActor::onCreate();
    dirs = 1;
    set_direction(90);
}

}  // namespace qm
