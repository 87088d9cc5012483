/*
 * Throws four balls at a fixed soul and lets the shield send them back. Each ball's direction
 * stays its heading toward the soul, while x_new and y_new hold its real motion, so the pull keeps
 * pointing inward even when the ball flies outward. Every step adds the pull, lets catchLine
 * change the motion, and only then moves the ball.
 */
#include "attacks/seally/thrown_balls.h"

#include <cmath>

#include "battle/border.h"
#include "battle/controller.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

void atk_seally_1() {
    obj_border* box = the_border();
    obj_battlecontroller* c = the_controller();
    obj_heartmove* soul = the_soul();
    if (!box || !c || !soul) return;
    box->y1n = box->y - 70;
    box->x1n = 250;
    soul->x = 320;
    soul->y = 250;
    soul->nextdir = 270;
    global.soulmode = 1;
    for (int i = 0; i < 4; ++i) {
        double a = 90.0 * i, r = double(rt::irandom_range(60, 80));
        // The ranges don't overlap, which staggers the arrivals: 120 px, then 180 to 200, 240 to
        // 280 and 300 to 360.
        double far = 120 + r * i;
        auto* ball = rt::instance_create<obj_seally_ball1>(320 + far * std::round(std::cos(a * M_PI / 180)),
                                                           soul->y - far * std::round(std::sin(a * M_PI / 180)));
        ball->set_direction(a + 180);
        ball->image_angle = ball->direction();
    }
    c->alarm[0] = 225;
}

void obj_seally_ball1::onCreate() { look("spr_seally_ball1"); }

void obj_seally_ball1::onStep() {
    spin();
    grav_dir = direction();
    // Rounding turns the cosine into -1, 0 or 1, so the pull acts along one axis only.
    x_new += grav * std::round(std::cos(grav_dir * M_PI / 180));
    y_new -= grav * std::round(std::sin(grav_dir * M_PI / 180));
    if (noact == 0) catchLine();
    x += x_new;
    y += y_new;
}

// The line where the shield meets the ball: 48 px beside the soul's centre
// across, 32 px above or below it, both from the ball's edge.
void obj_seally_ball1::catchLine() {
    obj_heartmove* soul = the_soul();
    if (!soul) return;
    double dir = direction();
    bool across = dir == 0 || dir == 180;
    double from = across ? (dir == 180 ? 1 : -1) : (dir == 270 ? -1 : 1);  // the ball's side of the soul
    double line = across ? soul->x + from * (48 + sprite_xoffset()) : soul->y + from * (32 + sprite_yoffset());
    double at = across ? x - x_new : y + y_new;
    // Still outside the line on its own side, so there is nothing to catch yet.
    if ((at - line) * from > 0) return;
    if (!ShieldBlock(*soul, dir)) {
        rt::event_user(*this, 0);
        // Set even if the soul was invincible and lost nothing: the ball gets one try.
        noact = 1;
        return;
    }
    if (across) x = line;
    else y = line;
    // Measured from the line to the start and kept for later throws: 52 px at grav 0.25 gives a
    // speed of 5.
    if (jump == 0) jump = throw_speed(grav, std::fabs(across ? xstart - line : ystart - line));
    if (across) x_new = from * jump;
    else y_new = from * jump;
}

}  // namespace qm
