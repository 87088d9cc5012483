/*
 * Keeps a chain of bouncing balls going from a single first one. atk_seally_2 sets the box, the
 * soul and a 210-frame turn and creates that ball; each ball's alarm then creates the next. A ball
 * drifts left at a steady speed while y_new carries its bounce, and its alpha decides both when it
 * can hurt through user event 0 and when it may go.
 */
#include "attacks/seally/bouncing_balls.h"

#include <algorithm>

#include "battle/border.h"
#include "battle/controller.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

void atk_seally_2() {
    obj_border* box = the_border();
    obj_battlecontroller* c = the_controller();
    if (!box || !c) return;
    box->x1n = 200;
    box->htn = 190;
    rt::instance_create<obj_seally_ball2>(640 - box->x1n - 24, box->y1n - box->htn + 4 + 40 + 100);
    if (obj_heartmove* soul = the_soul()) {
        soul->y += 30;
        soul->nextdir = 270;
    }
    global.soulmode = 1.2;
    c->alarm[0] = 210;
}

void obj_seally_ball2::onCreate() {
    look("spr_seally_ball2");
    image_alpha = 0;
    set_hspeed(-4);
    alarm[0] = rt::choose({30, 45, 60});
}

void obj_seally_ball2::onAlarm(int n) {
    if (n != 0) return;
    candie = 1;
    if (const obj_border* box = the_border())
        rt::instance_create<obj_seally_ball2>(640 - box->x1n - 24,
                                              box->y1n - box->htn + 44 + double(rt::irandom(100)));
}

void obj_seally_ball2::onStep() {
    spin();
    y_new += grav;
    // The clamp lands on exactly 1, which the hit test in seally_ball asks for; fading in takes 14
    // frames.
    if (fade == "in") image_alpha = std::min(1.0, image_alpha + 0.075);
    else image_alpha = std::max(0.0, image_alpha - 0.075);
    // A ball stays, even unseen, until it has sent its successor; otherwise the chain would break.
    if (fade == "out" && image_alpha == 0 && candie == 1) {
        destroy();
        return;
    }
    const obj_border* box = the_border();
    if (!box) return;
    if (bbox_left() < box->x1n) fade = "out";
    double floor = box->y1n - 4 - sprite_yoffset();
    if (y + y_new >= floor) {
        y = floor;
        // A speed of 10 rises 10 + 9.5 + ... + 0.5 = 105 px; 9 and 11 give 85.5 and 126.5.
        jump = jump_o + rt::choose({-1.0, 0.0, 1.0});
        y_new = -jump;
    }
    if (obj_heartmove* soul = the_soul(); soul && rt::instances_overlap(*this, *soul)) rt::event_user(*this, 0);
    y += y_new;
}

}  // namespace qm
