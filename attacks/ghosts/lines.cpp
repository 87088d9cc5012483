/*
 * Sets up the sweeping lines and turns them at the box's edges. The set-up function draws one
 * random direction per group and gives it to the group's members through their shared base class.
 * From then on each line tests its own edges every step, and the first to come too near reverses
 * its whole group.
 */
#include "attacks/ghosts/lines.h"

#include "attacks/ghosts/ghost_scripts.h"
#include "attacks/ghosts/hazards.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "runtime/api.h"

namespace qm {

void hazard_lines(bool three) {
    orange_turn(three, 220);
    InnerBox in = inner_box();
    // The pair stands evenly about x 320: at 280 and 360 for the three ghosts, at 275 and 365
    // otherwise.
    double gap = three ? 40 : 45;
    rt::instance_create<obj_hazardline_blue>(320 - gap, in.top);
    rt::instance_create<obj_hazardline_orange>(320 + gap, in.top);
    double across = (three ? 1 : 3) * rt::choose({-1.0, 1.0});
    rt::with<par_hazardline>([&](par_hazardline& l) { l.set_hspeed(across); });
    if (!three) return;
    double middle = (in.top + in.bottom) / 2;
    rt::instance_create<obj_hazardline_aqua>(in.left, middle - 33);
    rt::instance_create<obj_hazardline_aqua>(in.left, middle + 33);
    double down = 2 * rt::choose({-1.0, 1.0});
    rt::with<par_hazardline_vert>([&](par_hazardline_vert& l) { l.set_vspeed(down); });
}

void sideways_line::look(rt::Color tint) {
    depth = depth::bullet;
    sprite_index = spr("spr_hazardline");
    image_speed = 0;
    image_blend = tint;
}

void sideways_line::onStep() {
    InnerBox in = inner_box();
    // Looks two steps ahead: at speed 3, a right side at 410 gives 416, which meets an inner edge
    // of 416 and turns the group. Lines that step later in the same frame then test with the new
    // speed, away from that edge.
    rt::Box b = bboxAt(x + 2 * hspeed(), y);
    if (b.right >= in.right || b.left <= in.left)
        rt::with<par_hazardline>([](par_hazardline& l) { l.set_hspeed(-l.hspeed()); });
}

void obj_hazardline_aqua::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_hazardline_aqua");
    image_speed = 0;
    image_blend = kAqua;
}

void obj_hazardline_aqua::onStep() {
    InnerBox in = inner_box();
    rt::Box b = bboxAt(x, y + 2 * vspeed());
    if (b.bottom >= in.bottom || b.top <= in.top)
        rt::with<par_hazardline_vert>([](par_hazardline_vert& l) { l.set_vspeed(-l.vspeed()); });
}

}  // namespace qm
