/*
 * Moves two circles by turns round a square. Each keeps a target corner and glides towards it
 * every step; its alarm picks the next corner and then sets the other circle's alarm, so a single
 * countdown passes back and forth between them.
 */
#include "attacks/ghosts/loopers.h"

#include <algorithm>
#include <cmath>

#include "attacks/ghosts/ghost_scripts.h"
#include "attacks/ghosts/hazards.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kSide = 62;

// Moves at most 5 px and never overshoots: a 62 px side takes 13 frames, well within the 30
// between moves.
double toward(double from, double to) { return from + std::clamp(to - from, -5.0, 5.0); }

}  // namespace

void hazard_loopers(bool three) {
    orange_turn(three, 250);
    InnerBox in = inner_box();
    double low = (in.top + in.bottom) / 2 + 31;
    rt::instance_create<obj_hazardlooper_2>(289, low);
    rt::instance_create<obj_hazardlooper_1>(351, low);
    if (obj_heartmove* soul = the_soul()) {
        // Half a side each way, the distance from the square's centre to its upper left corner.
        soul->x -= 31;
        soul->y -= 31;
    }
    if (three) hazard_area("spr_hazardarea");
}

void hazard_looper::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_hazardlooper");
    image_speed = 0;
    xx = x;
    yy = y;
}

void obj_hazardlooper_1::onCreate() {
    hazard_looper::onCreate();
    image_blend = kPurple;
    set_direction(0);
    alarm[0] = 30;
}

void obj_hazardlooper_2::onCreate() {
    hazard_looper::onCreate();
    image_blend = kRed;
    set_direction(270);
}

hazard_looper* obj_hazardlooper_1::other() const { return rt::instance_first<obj_hazardlooper_2>(); }
hazard_looper* obj_hazardlooper_2::other() const { return rt::instance_first<obj_hazardlooper_1>(); }

void hazard_looper::onStep() {
    x = toward(x, xx);
    y = toward(y, yy);
}

// Turns a quarter and moves the target one side on. The direction just remembers the heading, as
// no speed is set here. The first circle starts at the lower right with 0, turns to 90 and goes
// up; the second, at the lower left with 270, wraps to 0 and goes right, into the corner just
// left. Rounding removes the tiny remainder of cos 90, and y is subtracted because it grows
// downwards.
void hazard_looper::onAlarm(int n) {
    if (n != 0) return;
    double d = std::fmod(direction() + 90, 360);
    set_direction(d);
    xx += kSide * std::round(std::cos(d * M_PI / 180));
    yy -= kSide * std::round(std::sin(d * M_PI / 180));
    if (hazard_looper* o = other()) o->alarm[0] = 30;
}

}  // namespace qm
