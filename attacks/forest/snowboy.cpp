/*
 * Fills a turn of 180 frames with falling snowflakes. The script sets up the box and the soul and
 * creates an invisible spawner, which drops a flake on creation and every 10 frames after. Each
 * flake then fades in, spins and sways by itself until the turn ends.
 */
#include "attacks/forest/snowboy.h"

#include <algorithm>
#include <cmath>

#include "attacks/turn.h"
#include "battle/border.h"
#include "battle/controller.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

void atk_snowboy() {
    obj_border* box = the_border();
    obj_battlecontroller* c = the_controller();
    if (!box || !c) return;
    box->x1n = 220;
    if (obj_heartmove* soul = the_soul()) {
        soul->y += 30;
        soul->nextdir = 270;
    }
    global.soulmode = 1.2;
    rt::instance_create<obj_snowflaker>(0, 0);
    c->alarm[0] = 180;
}

void obj_snowflake::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_snowflake_bullet");
    image_speed = 0;
    // The sprite must be set before its frames are counted; the lower bound of 1 keeps the random
    // range valid if there are none.
    image_index = double(rt::irandom(std::max(1, image_number()) - 1));
    image_alpha = 0;
    set_vspeed(rt::random_range(0.5, 2));
}

void obj_snowflake::onStep() {
    if (leave_with_turn(*this)) return;
    image_alpha = std::min(1.0, image_alpha + 0.075);
    angle += 3;
    image_angle = angle;
    // The sway is measured from the starting column, so it never drifts. A fall speed of 0.5 sways
    // 1 px either way, a speed of 2 sways 2.5 px, and a full swing takes 120 steps.
    x = xstart + (vspeed() + 0.5) * std::sin(angle * M_PI / 180);
}

void obj_snowflaker::onCreate() {
    visible = false;
    flake();
    alarm[0] = 10;
}

void obj_snowflaker::onStep() { leave_with_turn(*this); }

void obj_snowflaker::onAlarm(int n) {
    if (n != 0) return;
    flake();
    alarm[0] = 10;
}

void obj_snowflaker::flake() {
    const obj_border* box = the_border();
    if (!box) return;
    double top = box->y1n - box->htn;
    // With x1n 220 a flake starts between x 230 and 410.
    double fx = double(rt::irandom_range(long(box->x1n + 10), long(640 - box->x1n - 10)));
    double fy = double(rt::irandom_range(long(top + 10), long(box->y1n - box->htn / 2)));
    rt::instance_create<obj_snowflake>(fx, fy);
}

}  // namespace qm
