/*
 * Plays a game of keeping one ball in the air. The ball crosses at a steady speed, turning at the
 * box's sides, while y_new carries its fall. Each step compares the coming height with the soul's
 * head first and the floor second; both bounce the ball, but only the floor raises the hit event.
 */
#include "attacks/seally/juggled_ball.h"

#include <cmath>

#include "battle/border.h"
#include "battle/controller.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

void atk_seally_3() {
    obj_border* box = the_border();
    obj_battlecontroller* c = the_controller();
    if (!box || !c) return;
    box->x1n = 200;
    box->htn = 190;
    rt::instance_create<obj_seally_ball3>(box->x1n + 4 + 20, box->y1n - box->htn + 4 + 40);
    if (obj_heartmove* soul = the_soul()) {
        soul->y += 30;
        soul->nextdir = 90;
    }
    global.soulmode = 1.2;
    c->alarm[0] = 210;
}

void obj_seally_ball3::onCreate() {
    look("spr_seally_ball3");
    set_hspeed(4);
}

// Puts the ball on `at` and sends it back up; the first bounce works out
// the speed that carries it from the soul's head to its start height.
void obj_seally_ball3::bounce(double at, double head) {
    y = at;
    // Worked out once and kept. A drop of 105 px with grav 0.5 gives 10, and the random -1, 0 or 1
    // then varies each bounce.
    if (jump_o == 0) jump_o = throw_speed(grav, head - ystart);
    jump = jump_o + rt::choose({-1.0, 0.0, 1.0});
    y_new = -jump;
}

void obj_seally_ball3::onStep() {
    spin();
    y_new += grav;
    const obj_border* box = the_border();
    if (!box) return;
    if (bbox_left() < box->x1n || bbox_right() > 640 - box->x1n) set_hspeed(-hspeed());
    obj_heartmove* soul = the_soul();
    double head = soul ? soul->y - offset - sprite_yoffset() : box->y1n - 4 - sprite_yoffset();
    double floor = box->y1n - 4 - sprite_yoffset();
    // Tested before the floor, so a soul under the ball saves it. A ball already below head height
    // is lifted to the head as well.
    if (soul && std::fabs(x - soul->x) < offset && y + y_new >= head) {
        bounce(head, head);
    } else if (y + y_new >= floor) {
        bounce(floor, head);
        rt::event_user(*this, 0);
    }
    y += y_new;
}

}  // namespace qm
