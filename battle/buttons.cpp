/*
 * Sets the depth and sprites of the battle backgrounds and menu buttons; a button's onCreate takes
 * its sprite from the subclass's spriteName.
 */
#include "battle/buttons.h"

#include "battle/border.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "runtime/api.h"

namespace qm {

void obj_battlebg::onCreate() {
    depth = depth::background;
    image_speed = 0;
}

void obj_battlebossbg::onCreate() {
    depth = depth::background;
    sprite_index = spr("spr_battle_bg_boss");
    image_speed = 0;
}

void par_battlebutton::onCreate() {
    depth = depth::buttons;
    sprite_index = spr(spriteName());
    // Animation is stopped so that the image onStep picks stays put.
    image_speed = 0;
}

void par_battlebutton::onStep() {
    obj_heartchooser* heart = the_heart_chooser();
    image_index = heart && rt::instances_overlap(*this, *heart) ? 1 : 0;
}

}  // namespace qm
