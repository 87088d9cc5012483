/*
 * Holds what the orange-soul hazards share: the turn's set-up, the box's inner edges and a still
 * area that hurts on touch. The set-up comes first, since the edges are computed from the box
 * values it stores.
 */
#include "attacks/ghosts/hazards.h"

#include "battle/border.h"
#include "battle/controller.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

void orange_turn(bool three, double x1n, double y1n, double htn, int frames) {
    obj_border* box = the_border();
    obj_battlecontroller* c = the_controller();
    if (!box || !c) return;
    box->x1n = x1n;
    box->y1n = y1n;
    box->htn = htn;
    if (obj_heartmove* soul = the_soul(); soul && three) rt::event_user(*soul, 0);
    global.soulmode = 3;
    c->ometer_xn = 0;
    c->alarm[0] = frames;
}

InnerBox inner_box() {
    const obj_border* b = the_border();
    if (!b) return {};
    // Each side loses 4 px of frame. With x1n 220, y1n 390 and htn 140 the inside runs from x 224
    // to 416 and y 254 to 386.
    return {b->x1n + 4, 640 - b->x1n - 4, b->y1n - b->htn + 4, b->y1n - 4};
}

void obj_hazardarea::onCreate() {
    // One deeper than the bullets, so the area is drawn behind them.
    depth = depth::bullet + 1;
    image_speed = 0;
    image_blend = kAqua;
}

void obj_hazardarea::onStep() {
    obj_battlecontroller* c = the_controller();
    if (!c || c->stage == 0) {
        destroy();
        return;
    }
    obj_heartmove* soul = the_soul();
    // A soul still marked as damaged is passed over, so standing in the area does not hurt every
    // frame.
    if (soul && soul->damaged == 0 && rt::instances_overlap(*this, *soul))
        HeartHit(*soul, double(rt::irandom_range(1, 3)));
}

void hazard_area(const char* sprite) {
    InnerBox in = inner_box();
    auto* area = rt::instance_create<obj_hazardarea>(in.left, in.top);
    area->sprite_index = spr(sprite);
}

}  // namespace qm
