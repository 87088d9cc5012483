/*
 * Makes a train of hexagons that follow the same path with a delay. They all wait on one spot
 * until their alarm 1 activates them, then run along a line, climb or descend at the box side, and
 * run back along the next line. Each keeps its own path state, so the train holds together only
 * through equal speed and timing.
 */
#include "attacks/varero/hexagon_snake.h"

#include <cmath>

#include "attacks/attack_setup.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr int kHexagons = 7;
constexpr int kGap = 13;   // frames between two hexagons setting off
// The lines lie 0.3 of the box height apart, so in a box 140 px high that is 42 px, or 14 frames
// at 3 px. Another box height or speed needs another value.
constexpr int kClimb = 14;  // frames from one line to the next at 3 px a frame

}  // namespace

void atk_varero_4() {
    set_box(220);
    global.soulmode = 2;
    const BoxTargets b = box_targets();
    const double y = b.bottom - (b.bottom - b.top) / 5;
    for (int i = 0; i < kHexagons; ++i) {
        auto* h = rt::instance_create<obj_varero_hexagon_2>(b.left + 24, y);
        if (i == 0) h->active = 1;
        else h->alarm[1] = kGap * i;
    }
    turn_seconds(9);
}

void obj_varero_hexagon_2::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_varero_hexagon");
    image_speed = 0;
}

void obj_varero_hexagon_2::onAlarm(int n) {
    if (n == 0) heading = std::fmod(last_dir + 180, 360);
    if (n == 1) active = 1;
}

void obj_varero_hexagon_2::move() {
    if (active != 1) return;
    const BoxTargets b = box_targets();
    // While climbing or descending the heading is 90 or 270, so this cannot fire again before
    // alarm 0 has turned the hexagon away from the side.
    if ((heading == 0 && rightSide() >= b.right - 5) || (heading == 180 && leftSide() <= b.left + 5))
        turnOntoNextLine();
    motion_set(heading, 3);
}

// The direction changes only on the outer lines and is kept on the middle one, so line runs -1, 0,
// 1, 0, -1. It must be chosen before line is updated.
void obj_varero_hexagon_2::turnOntoNextLine() {
    last_dir = heading;
    if (line == 1) line_dir = 270;
    if (line == -1) line_dir = 90;
    line += line_dir == 90 ? 1 : -1;
    heading = line_dir;
    alarm[0] = kClimb;
}

}  // namespace qm
