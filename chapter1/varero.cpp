/*
 * Moves Varero in one of three ways at each step: circling, walking under a speed set by a scene,
 * or held at home.
 */
#include "chapter1/varero.h"

#include <algorithm>
#include <cmath>

#include "core/helpers.h"
#include "core/room_table.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kNorthStop = 70;  // walking north he stops here
constexpr double kTopSpeed = 7;

}  // namespace

void obj_varero_1::onCreate() {
    sprite_index = rt::sprite_find("spr_varero_front");
    image_speed = 0.2;
    xx = x;
    yy = y;
    walkround = 0;
}

void obj_varero_1::onStep() {
    scr_depth(*this);
    // Tests where the step would take him: from y 72 at speed -3 he would reach 69, so he is put
    // at 70 and stopped.
    if (vspeed() < 0 && y + vspeed() <= kNorthStop) {
        y = kNorthStop;
        set_vspeed(0);
    }
    if (walkround == 1) {
        driveRound();
    } else if (rt::room() != room_mines3) {
        set_speed(0);
        set_direction(0);
        x = xx;
        y = yy;
    }
}

// One step of his loop: 72 frames a turn around home.
void obj_varero_1::driveRound() {
    const double d = direction();
    if (d <= 90 || d >= 270)
        sprite_index = rt::sprite_find("spr_varero_criback");
    else if (d <= 180)
        sprite_index = rt::sprite_find("spr_varero_crileft");
    else
        sprite_index = rt::sprite_find("spr_varero_criright");
    set_direction(std::fmod(d + 5, 360));
    set_speed(std::min(speed() + 1, kTopSpeed));
    // Placed from home each time, so the loop can't drift; at top speed the offset is up to 7 px
    // sideways but 3.5 px vertically.
    x = xx + hspeed();
    y = yy + vspeed() / 2;
}

obj_varero_1* varero() { return rt::instance_first<obj_varero_1>(); }

}  // namespace qm
