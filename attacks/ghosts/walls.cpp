/*
 * Slides two walls inwards, stops them, and hurts the soul when it is behind either edge. One
 * class serves both walls, with side() as the sign that mirrors the movement, the reach and the
 * picture. Helpers steer the walls once they stand, through shared fields: xx shifts them and
 * zavovoize starts the narrowing.
 */
#include "attacks/ghosts/walls.h"

#include <algorithm>
#include <cmath>

#include "attacks/ghosts/hazards.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kStopInset = 30;  // how far in a wall slides before it stops

}  // namespace

rt::Color obj_hazardslide_1::tint() const { return kPurple; }
rt::Color obj_hazardslide_2::tint() const { return kRed; }

void hazard_wall::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_hazardslide");
    image_speed = 0.2;
    image_xscale = side();
    // Half a pixel a frame, so the 30 px slide takes about 60 frames.
    set_hspeed(0.5 * side());
}

// Moves first, so that the hit test uses this frame's x.
void hazard_wall::onStep() {
    move();
    hurt();
}

void hazard_wall::move() {
    InnerBox in = inner_box();
    double stopAt = side() > 0 ? in.left + kStopInset : in.right - kStopInset;
    // Multiplying by side() lets one test serve both walls: with inner edges 224 and 416 the left
    // stops at 254, the right at 386.
    if (!stopped && (x - stopAt) * side() >= 0) {
        stopped = true;
        start = x;
        set_hspeed(0);
    }
    if (!stopped) return;
    // Rebuilt from the stopping place each frame, so the shared shift and the inward push add up
    // without drifting. The push uses last frame's progress, which goes from 0 to 1 in 14 frames.
    x = start + xx + side() * zavovo_x;
    zavovo_x = 20 * zavovo_a;
    zavovo_a = std::clamp(zavovo_a + 0.075 * zavovoize, 0.0, 1.0);
}

void hazard_wall::hurt() {
    obj_heartmove* soul = the_soul();
    if (!soul) return;
    // Walls standing at 254 and 386 hurt up to 276 and from 364, leaving 88 px; the full narrowing
    // leaves 48.
    bool behind = side() > 0 ? soul->bbox_left() <= x + kReach : soul->bbox_right() >= x - kReach;
    if (behind) HeartHit(*soul, double(rt::irandom_range(2, 4)));
}

// The wall in white and its tint: tinted at first, white as it closes in;
// the region behind it is filled the same way.
void hazard_wall::onDraw() {
    InnerBox in = inner_box();
    int frame = int(std::floor(image_index)) % 4;
    double back = side() > 0 ? in.left : in.right;
    auto layer = [&](rt::Color wall, rt::Color over, double alpha) {
        if (alpha <= 0) return;
        rt::draw_sprite_ext(sprite_index, frame, x, in.top, image_xscale, 1, 0, wall, alpha);
        rt::draw_sprite_ext(sprite_index, frame + 4, x, in.top, image_xscale, 1, 0, over, alpha);
        // The alpha is global drawing state, so it goes back to 1 after the rectangle.
        rt::draw_set_alpha(alpha);
        rt::draw_rectangle_color(std::min(back, x), in.top, std::max(back, x), in.bottom, wall, false);
        rt::draw_set_alpha(1);
    };
    // The two layers cross-fade, as their alphas add up to 1.
    layer(rt::c_white, tint(), zavovo_a);
    layer(tint(), rt::c_white, 1 - zavovo_a);
}

// False as well while either wall is missing.
bool walls_stopped() {
    auto* left = rt::instance_first<obj_hazardslide_1>();
    auto* right = rt::instance_first<obj_hazardslide_2>();
    return left && right && left->stopped && right->stopped;
}

void place_walls(bool three, double y1n) {
    orange_turn(three, 220, y1n, 30);
    InnerBox in = inner_box();
    rt::instance_create<obj_hazardslide_1>(in.left, in.top);
    rt::instance_create<obj_hazardslide_2>(in.right, in.top);
    if (three) rt::instance_create<obj_hazardslides_zavovo>(0, 0);
}

void obj_hazardslides_zavovo::onCreate() { visible = false; }

void obj_hazardslides_zavovo::onStep() {
    // Arms the alarm a single time; setting it again every step would keep it from ever running
    // out.
    if (waiting_ && walls_stopped()) {
        waiting_ = false;
        alarm[0] = 15;
    }
}

void obj_hazardslides_zavovo::onAlarm(int n) {
    if (n != 0) return;
    rt::with<hazard_wall>([](hazard_wall& w) { w.zavovoize = 1; });
    destroy();
}

}  // namespace qm
