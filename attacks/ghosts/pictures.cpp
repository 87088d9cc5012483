/*
 * Bobs the ghosts' pictures by adding a sine to y each step.
 */
#include "attacks/ghosts/pictures.h"

#include <algorithm>

#include "battle/bubbles.h"
#include "battle/named.h"
#include "core/helpers.h"

namespace qm {

void ghost_picture::onCreate() {
    obj_battlepicture::onCreate();
    image_speed = 0;
}

void ghost_picture::onStep() {
    angle += 5;
    // The sine sums to zero over 72 steps, so the bob keeps its place. With fadeaway 1 the picture
    // also rises 5 px a step and is gone after 20.
    y -= 1.5 * degsin(angle) + 5 * fadeaway;
    image_alpha = std::clamp(image_alpha - 0.05 * fadeaway, 0.0, 1.0);
}

void obj_battlezavovo::onCreate() {
    obj_battlepicture::onCreate();
    sprite_index = spr("spr_zavovobattle");
    image_speed = 0;
    my_blcon = create_bubble(BubbleKind::Small, 540, 140, true)->id;
}

void obj_battlezavovo::onStep() {
    angle += 5;
    y -= 0.8 * degsin(angle);
}

}  // namespace qm
