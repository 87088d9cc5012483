/*
 * Runs a goalkeeping attack with one ball and one goal. The ball fades in while moving left, and
 * each step either touches the goal, which raises its user event and may hurt the soul, or is
 * caught near the soul and sent back fading out. The `fade` string is the ball's state and also
 * sets which way it spins.
 */
#include "attacks/mines/football.h"

#include <cmath>

#include "attacks/attack_setup.h"
#include "attacks/turn.h"
#include "battle/border.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

void atk_fluffy() {
    set_box(180);
    shift_soul(-30, 0, 0);
    global.soulmode = 1.1;
    const BoxTargets b = box_targets();
    rt::instance_create<obj_football_goal>(b.left + 5, b.top + 5);
    const obj_border* box = the_border();
    // With a height of 140 the second lane is 28 lower, so the ball starts at top + 18 or top +
    // 46.
    const double lane = rt::choose({0.0, std::floor((box ? box->ht : 140) / 5)});
    rt::instance_create<obj_football_ball>(b.right - 10, b.top + 18 + lane);
    turn_seconds(3);
}

void obj_football_goal::onCreate() {
    depth = depth::bullet + 1;
    sprite_index = spr("spr_football_goal");
    image_speed = 0;
}

void obj_football_goal::onStep() { leave_with_turn(*this); }

void obj_football_ball::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_football_ball");
    image_speed = 0;
    image_alpha = 0;
    set_hspeed(-2.5);
}

void obj_football_ball::onStep() {
    if (obj_heartmove* soul = the_soul()) {
        const bool caught = x >= soul->x - 24 && x <= soul->x + 64 && y >= soul->y - 24 && y <= soul->y + 24;
        // Touching the goal takes precedence: there the ball scores even if the soul's catch zone
        // covers it too.
        if (!rt::place_meeting<obj_football_goal>(*this, x, y)) {
            if (caught) {
                fade = "out";
                set_hspeed(2);
                play_sfx("snd_bell");
            }
        } else {
            rt::event_user(*this, 0);
        }
    }
    // The goal event may have destroyed the ball, which must then not spin or fade.
    if (destroyed() || leave_with_turn(*this)) return;
    // Adding 360 keeps the angle from going negative: 0 - 15 becomes 345.
    image_angle = std::fmod(image_angle + (fade == "out" ? -15 : 15) + 360, 360);
    fadeStep();
}

void obj_football_ball::fadeStep() {
    if (fade == "in") {
        image_alpha = std::min(1.0, image_alpha + 0.075);
        if (image_alpha >= 1) fade = "";
    } else if (fade == "out") {
        // From full opacity the fade takes 14 steps, after which the ball removes itself.
        image_alpha -= 0.075;
        if (image_alpha <= 0) destroy();
    }
}

void obj_football_ball::onUserEvent(int n) {
    obj_heartmove* soul = the_soul();
    // While the soul's `damaged` is nonzero the ball stays, and the event is raised again on each
    // step it still touches the goal.
    if (n != 0 || !soul || soul->damaged != 0) return;
    destroy();
    hit_soul(*soul, 1, 3);
}

}  // namespace qm
