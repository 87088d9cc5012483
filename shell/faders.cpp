/*
 * Draws full-screen covers whose opacity changes by a fixed amount each frame: one fades away and
 * destroys itself, the other builds up until its room ends.
 */
#include "shell/faders.h"

#include "runtime/api.h"

namespace qm {

using namespace rt;

void obj_persistentfader::onCreate() {
    sprite_index = sprite_find("spr_fadecover");
    image_alpha = 1;
    depth = -1000000;
    persistent = true;
}

void obj_persistentfader::onBeginStep() {
    // After 12 steps 0.04 is left, still above the limit; the 13th goes below zero and ends it.
    image_alpha -= 0.08;
    if (image_alpha < 0.02) destroy();
}

void obj_persistentfader::onDraw() {
    draw_sprite_stretched_ext(sprite_index, 0, -20, -20, 2.0 * room_width(), 2.0 * room_height(), c_white, image_alpha);
}

void CoverFader::onCreate() {
    // The constructor has already set the cover's name, so one body serves both colours.
    sprite_index = sprite_find(cover_);
    image_alpha = 0;
    depth = -1000000;
}

void CoverFader::onStep() { image_alpha += tspeed; }

void CoverFader::onDraw() {
    draw_sprite_stretched_ext(sprite_index, 0, 0, 0, room_width(), room_height(), c_white, image_alpha);
}

}  // namespace qm
