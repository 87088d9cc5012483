/*
 * Keeps circles moving inside the box by flipping their speed at its inner edges; the subclasses
 * supply the tint, the starting speed and whether the side edges count.
 */
#include "attacks/ghosts/bouncing.h"

#include "battle/depths.h"
#include "battle/named.h"
#include "runtime/api.h"

namespace qm {

void bouncing_circle::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_hazard_bouncycircle");
    image_speed = 0;
    image_blend = tint();
}

void obj_hazard_bouncycircle_4::onCreate() {
    bouncing_circle::onCreate();
    set_vspeed(-3);
}

void obj_hazard_bouncycircle_6::onCreate() {
    bouncing_circle::onCreate();
    set_vspeed(3);
}

void bouncing_circle::onStep() {
    InnerBox in = inner_box();
    rt::Box b = bbox();
    // Looks one step ahead so that a circle turns before crossing: with the edge at 386, a bottom
    // at 384 moving 3 would reach 387, so it flips.
    if (b.top + vspeed() <= in.top || b.bottom + vspeed() >= in.bottom) set_vspeed(-vspeed());
    if (sideways() && (b.left + hspeed() <= in.left || b.right + hspeed() >= in.right)) set_hspeed(-hspeed());
}

void launch_both_ways(bouncing_circle& c) {
    c.set_hspeed(rt::choose({-3.0, 3.0}));
    c.set_vspeed(rt::choose({-3.0, 3.0}));
}

}  // namespace qm
