/*
 * Three props that choose their own sprite and depth; the gags change them from outside, by
 * setting a frame or showing the hurt pose.
 */
#include "chapter2/gag_props.h"

#include <cmath>

#include "core/helpers.h"
#include "runtime/api.h"

namespace qm {

void obj_snowlegs::onCreate() {
    sprite_index = rt::sprite_find("spr_snowlegs");
    scr_depth(*this);
    image_speed = 0;
    image_index = 0;
    alarm[0] = 5;
}

void obj_snowlegs::onAlarm(int n) {
    // Frames run 0, 1, 2, 3, 0; from 4 up the alarm is not set again, so a kicked pose stays.
    if (n != 0 || image_index >= 4) return;
    image_index = std::fmod(image_index + 1, 4);
    alarm[0] = 10;
}

void obj_popcpenguin::onCreate() { sprite_index = rt::sprite_find("spr_popcpenguin"); }

void obj_popcpenguin::onStep() {
    scr_depth(*this);
    image_speed = 0.3;
}

void obj_popcpenguin_hurt::onCreate() {
    sprite_index = rt::sprite_find("spr_popcpenguin_hurt");
    visible = false;
    scr_depth(*this);  // behind a player before the stand, like the seller
}

}  // namespace qm
