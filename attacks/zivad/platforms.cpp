/*
 * Builds a turn in which platforms rise through the box toward a spiked ceiling. The platforms
 * carry the soul themselves but are invisible; obj_borders_window draws them into a surface the
 * size of the box interior, which cuts them off at its edges. The ceiling deals the damage, and
 * the floor stays where it was created.
 */
#include "attacks/zivad/platforms.h"

#include <cmath>

#include "attacks/attack_setup.h"
#include "attacks/turn.h"
#include "attacks/zivad/zivad_setup.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kRise = 3;
// The rows are 50 px apart, so at 3 px a frame a new one follows about every 17 frames.
constexpr double kStarts[6][2] = {{320, 440}, {270, 490}, {370, 490}, {320, 540}, {270, 590}, {370, 590}};

}  // namespace

void atk_zivad_3() {
    set_box(202);
    const BoxTargets b = box_targets();
    rt::instance_create<obj_zivad_spikeceil>(b.left + 4, b.top + 4);
    rt::instance_create<obj_borders_window>(0, 0);
    for (const auto& p : kStarts) rt::instance_create<obj_zivad_gravityplatform>(p[0], p[1]);
    rt::instance_create<obj_zivad_borderplatform>(320, b.bottom - 5);
    zivad_soul(0, 1.3);
    turn_seconds(6);
}

void obj_zivad_spikeceil::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_zivad_spikeceil");
    image_speed = 0;
}

void obj_zivad_spikeceil::onStep() {
    if (leave_with_turn(*this)) return;
    const BoxTargets b = box_targets();
    // Placed anew on every step, so the spikes follow the box if its targets change.
    x = b.left + 4;
    y = b.top + 4;
    if (obj_heartmove* soul = the_soul(); soul && soul->damaged == 0 && rt::instances_overlap(*this, *soul))
        hit_soul(*soul, 1, 3);
}

void obj_zivad_gravityplatform::onCreate() {
    sprite_index = spr("spr_zivad_platform");
    image_speed = 0;
    image_xscale = 0.4;
    visible = false;
}

void obj_zivad_gravityplatform::onStep() {
    if (leave_with_turn(*this)) return;
    // Testing 1 px higher finds a soul that rests on the platform without overlapping it. The soul
    // is raised by the same kRise as the platform, so the two stay in contact.
    if (obj_heartmove* soul = the_soul(); soul && rt::instances_overlap_at(*this, x, y - 1, *soul)) soul->y -= kRise;
    y -= kRise;
}

void obj_zivad_borderplatform::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_zivad_platform");
    image_speed = 0;
    image_xscale = 2;
}

void obj_zivad_borderplatform::onStep() { leave_with_turn(*this); }

void obj_borders_window::onCreate() { depth = depth::bullet; }

// The surface always fits the interior of the current targets; a surface
// that was lost is made again, empty for that frame.
void obj_borders_window::onDraw() {
    const BoxTargets b = box_targets();
    // The border takes 5 px on each side, so a box 236 px wide gives a surface 226 px wide. A box
    // too small for any interior is left undrawn.
    const int w = int(b.width() - 10), h = int(b.bottom - b.top - 10);
    if (w <= 0 || h <= 0) return;
    const bool lost = !rt::surface_exists(surface_);
    if (lost || w != w_ || h != h_) {
        if (!lost) rt::surface_free(surface_);
        surface_ = rt::surface_create(w, h);
        w_ = w;
        h_ = h;
    }
    rt::surface_set_target(surface_);
    // Cleared to transparent on every frame, or the platforms would leave trails of their earlier
    // positions.
    rt::draw_clear_alpha(rt::c_black, 0);
    // The surface has its own origin at the interior's corner, so room positions are reduced by
    // it: with the box's left at 202, a platform at x 320 is drawn at 113.
    const double left = b.left + 5, top = b.top + 5;
    if (!lost)
        for (const obj_zivad_gravityplatform* p : rt::engine().all<obj_zivad_gravityplatform>())
            rt::draw_sprite_ext(p->sprite_index, p->image_index, p->x - left, p->y - top, p->image_xscale,
                                p->image_yscale, 0, rt::c_white, 1);
    rt::surface_reset_target();
    rt::draw_surface_ext(surface_, left, top, 1, 1, 0, rt::c_white, 1);
}

void obj_borders_window::onDestroy() {
    // Surfaces are not released along with the instance that made them, so this has to be done by
    // hand.
    if (rt::surface_exists(surface_)) rt::surface_free(surface_);
    surface_ = -1;
}

}  // namespace qm
