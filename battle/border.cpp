/*
 * Moves and draws the bullet box. Other code writes the targets x1n, y1n and htn; onStep brings
 * the current edges closer to them, and onDraw paints the frame from the current edges and then
 * the soul's ring or lines over it. The right edge is not set on its own but mirrors the left one
 * about x 320.
 */
#include "battle/border.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/buttons.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/box_draw.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "runtime/api.h"

namespace qm {

namespace {

// One edge toward its target by at most `step`, landing on it exactly.
double approach(double v, double target, double step) {
    // The last part step lands on the target, so an edge does not swing around it: from 0 to 20 by
    // 15 gives 15, then 20.
    if (std::fabs(target - v) <= step) return target;
    return v + (target > v ? step : -step);
}

int frame_sprite(double number) { return spr("spr_dbox" + std::to_string(long(number))); }

}  // namespace

obj_border* the_border() { return rt::instance_first<obj_border>(); }
obj_heartchooser* the_heart_chooser() { return rt::instance_first<obj_heartchooser>(); }

void obj_border::onCreate() {
    depth = depth::box;
    obj_ftbutton* fight = rt::instance_first<obj_ftbutton>();
    // The home box lines up with the fight button, or starts at 30 without one, which puts the
    // right edge at 610.
    x = fight ? fight->x : 30;
    y = 390;
    x1 = x1n = x;
    y1 = y1n = y;
    ht = htn = kHomeHeight;
    wd = wdn = 640 - x1;
}

void obj_border::goHome() {
    x1n = x;
    y1n = y;
    htn = kHomeHeight;
}

void obj_border::onStep() {
    // Both right edges are worked out anew here, so a value written to wd or wdn is lost; to
    // change the width, set x1n. Going from 30 to 210 takes 12 steps.
    wd = 640 - x1;
    wdn = 640 - x1n;
    x1 = approach(x1, x1n, kStep);
    y1 = approach(y1, y1n, kStep);
    ht = approach(ht, htn, kStep);
}

void obj_border::drawFrame(double w, double h) {
    int sprite = frame_sprite(my_dbox);
    if (sprite < 0) sprite = frame_sprite(4);
    double cy = y1 - ht / 2;
    // Whole turns count as unturned: 720 degrees gives 0 and takes the direct path.
    double turn = std::fmod(box_angle, 360.0);
    if (turn == 0 || sprite < 0) {
        // Unturned (or without a frame sprite) the picture is drawn in place,
        // which looks the same as the turned image at angle 0.
        if (sprite >= 0) draw_menudbox(sprite, 4, 320 - w / 2, cy - h / 2, 320 + w / 2, cy + h / 2);
        else rt::draw_rectangle_color(320 - w / 2, cy - h / 2, 320 + w / 2, cy + h / 2, rt::c_white, true);
        return;
    }
    // The surface is kept between frames and made again only when it is gone or the box's
    // whole-pixel size has changed.
    if (!rt::surface_exists(thebox) || rt::engine().draw.surfaces[size_t(thebox)].w != int(w) ||
        rt::engine().draw.surfaces[size_t(thebox)].h != int(h)) {
        rt::surface_free(thebox);
        thebox = rt::surface_create(int(w), int(h));
    }
    if (!rt::surface_exists(thebox)) return;
    rt::surface_set_target(thebox);
    rt::draw_clear(rt::c_black);
    draw_menudbox(sprite, 4, 0, 0, w, h);
    rt::surface_reset_target();
    // The image turns about its centre, which stands at (320, cy).
    double c = degcos(box_angle), s = degsin(box_angle);
    // The surface turns about its top left corner, so this finds where that corner goes. For 200
    // by 100 at 90 degrees it lands at 270, cy + 100, the lower left.
    double left = 320 + c * (-w / 2) + s * (-h / 2);
    double top = cy - s * (-w / 2) + c * (-h / 2);
    rt::draw_surface_ext(thebox, left, top, 1, 1, box_angle, rt::c_white, 1);
}

void obj_border::drawSoulParts() {
    obj_heartmove* soul = the_soul();
    if (!soul) return;
    double mode = global.soulmode;
    // The floor lets modes such as 1.2 show the ring too, while the lines below need exactly 2.
    if (std::floor(mode) == 1 && !exists_named("obj_battlescart")) {
        rt::draw_set_color(rt::make_color_rgb(0, 192, 0));
        rt::draw_circle(soul->x, soul->y, 28, true);
        int shield = spr("spr_greensoul_shield");
        if (shield >= 0)
            rt::draw_sprite_ext(shield, std::clamp(soul->get_missile, 0.0, 1.0), soul->x, soul->y, 1, 1,
                                soul->direction() + soul->add_angle, rt::c_white, 1);
    }
    if (mode == 2) {
        rt::draw_set_color(rt::make_color_rgb(213, 53, 217));
        double left = std::round(x1) + 20, right = std::round(wd) - 20, bottom = std::round(y1);
        // Heights above the bottom edge: a box 140 high has its lines at 112, 70 and 28.
        for (double d : {ht / 1.25, ht / 2, ht / 5}) {
            double ly = bottom - std::round(d);
            rt::draw_line(left, ly, right, ly);
        }
    }
    rt::draw_set_color(rt::c_white);
}

void obj_border::onDraw() {
    double w = 640 - 2 * x1, h = ht;
    // A box under one pixel has no frame, but the soul's parts are still drawn.
    if (w >= 1 && h >= 1) drawFrame(w, h);
    drawSoulParts();
}

void obj_border::onRoomEnd() {
    rt::surface_free(thebox);
    // Forgets the freed surface, so a later draw creates a new one instead of using a stale
    // number.
    thebox = -1;
}

void obj_heartchooser::onCreate() {
    depth = depth::heart;
    sprite_index = spr("spr_heartchooser");
    image_speed = 0;
}

}  // namespace qm
