#include "chapter1/props.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "runtime/api.h"

namespace qm {

// ---------------------------------------------------------------- torches

void obj_oldtorch::onCreate() {
    sprite_index = rt::sprite_find("spr_oldtorch");
    image_speed = 0.2;
}

void obj_oldtorch::onStep() {
    angle += 0.03;
    if (fall != 1) return;
    image_angle += 2;
    image_alpha -= 0.03;
    set_hspeed(-1);
    set_vspeed(2);
}

// ---------------------------------------------------------------- the drink stands

void obj_orangejuice_shop::onCreate() { sprite_index = rt::sprite_find("spr_orangejuice"); }

// Behind everything near it; the stock shows in the frame: three juices to
// none, or the snow stand's one water.
void obj_orangejuice_shop::onStep() {
    depth = 50000;
    image_speed = 0;
    if (sprite_index == rt::sprite_find("spr_orangejuice")) image_index = 3 - global.flag[500];
    if (sprite_index == rt::sprite_find("spr_orangejuice_snow")) image_index = global.flag[502] == 0 ? 1 : 0;
}

// ---------------------------------------------------------------- animated props

void AnimatedProp::onCreate() {
    sprite_index = rt::sprite_find(picture());
    image_speed = animation();
}

void AnimatedProp::onStep() {
    image_speed = animation();
    scr_depth(*this);
}

}  // namespace qm
