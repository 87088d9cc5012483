/*
 * Plays a climbing level inside a framed window. The heart moves by the keys and pulls the view
 * after it, while platforms and spikes follow lists of points through Waypoints::advance(), which
 * returns the distance moved so that a platform can carry the heart by it. Touching a spike
 * respawns the heart. Drawing goes through a surface: the level is painted into it relative to the
 * view, then the frame and the surface are drawn on the screen.
 */
#include "minigames/fortress_prototype.h"

#include <algorithm>
#include <cmath>

#include "core/box_draw.h"
#include "core/input_action.h"
#include "runtime/api.h"
#include "runtime/input.h"

namespace qm {

namespace {

constexpr double kCell = 10;
constexpr double kViewLowest = 400;  // the window's view spans y 0 to 400 + 240

obj_fc_heartmove* heart() { return rt::instance_first<obj_fc_heartmove>(); }

double toward(double from, double to, double step) {
    // Never oversteps: from 5 to 7 with step 3 gives 7. The exact comparisons of positions in this
    // code rely on that landing.
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

}  // namespace

// ---------------------------------------------------------------- waypoints

void Waypoints::start(double x, double y) {
    // Every point starts at the mover's own place, so points that are never set hold it there.
    for (auto& p : point) p = {x, y};
}

void Waypoints::fields(rt::Fields& f) { f("point", point)("cur", cur)("cur_max", cur_max)("spd", spd); }

std::array<double, 2> Waypoints::advance(double& x, double& y) {
    // Only the index used here is held in range; cur itself is left as it is.
    const long i = std::clamp(long(cur), 0L, long(point.size()) - 1);
    const double bx = x, by = y;
    x = toward(x, point[size_t(i)][0], spd);
    y = toward(y, point[size_t(i)][1], spd);
    // Both axes must have arrived before the next point is chosen. With cur_max 1 the way runs 0,
    // 1, 0, and so on.
    if (x == point[size_t(i)][0] && y == point[size_t(i)][1]) cur = cur >= cur_max ? 0 : cur + 1;
    return {x - bx, y - by};
}

// ---------------------------------------------------------------- the heart

void obj_fc_heartmove::onCreate() {
    obj_soul_player::onCreate();
    w_spd = kWalk;
    j_spd = kJump;
}

void obj_fc_heartmove::onStep() {
    SoulKeys k;
    k.left = keyboard_multicheck(5);
    k.right = keyboard_multicheck(6);
    k.up = keyboard_multicheck(3);
    k.upPressed = keyboard_multicheck_pressed(3);
    move(k, false);
    // Tested after the move, so a heart that ended inside a platform is raised by kLift each step
    // until it is clear.
    if (rt::place_meeting<obj_fc_platform>(*this, x, y)) y -= kLift;
    // The heart is kept 120 px below the view's top: y 300 gives 180. Above y 120 the view stays
    // at 0, below y 520 at 400.
    rt::view_set(rt::view_xview(), std::clamp(y - 120, 0.0, kViewLowest));
}

// ---------------------------------------------------------------- the movers

void obj_fc_platform1::onCreate() {
    obj_fc_platform::onCreate();
    way.start(x, y);
}

void obj_fc_platform1::fields(rt::Fields& f) {
    obj_fc_platform::fields(f);
    way.fields(f);
}

bool obj_fc_platform1::heartOn() const {
    const obj_fc_heartmove* h = heart();
    // A heart already inside the platform does not count as on top; it must touch only when the
    // platform is tried 1 px higher.
    return h && !rt::instances_overlap(*this, *h) && rt::instances_overlap_at(*this, x, y - 1, *h);
}

// A heart on top rides along; upwards it is carried twice as far, so that
// it stays on top while it falls back onto the platform.
void obj_fc_platform1::travel() {
    // Asked before the platform moves, since moving down would break the contact.
    const bool carried = heartOn();
    const auto [dx, dy] = way.advance(x, y);
    if (carried) carry_rider(*this, dx, dy < 0 ? 2 * dy : dy);
}

void obj_fc_platform1::onStep() { travel(); }

void obj_fc_platform2::fields(rt::Fields& f) {
    obj_fc_platform1::fields(f);
    f("stepped", stepped);
}

void obj_fc_platform2::onStep() {
    // stepped is the platform's state: 0 waits for the heart, 1 to 29 count a delay, 30 travels to
    // point 1 and stays there, and -1 travels back to point 0, where it becomes 0 again.
    if (stepped == 0) {
        if (heartOn()) stepped = 1;
        return;
    }
    if (stepped > 0 && stepped < 30) {
        stepped += 1;
        return;
    }
    const obj_fc_heartmove* h = heart();
    // The heart standing exactly at its start, as after a respawn, and not on this platform is
    // what sends it home.
    if (stepped >= 30 && h && h->x == h->xstart && h->y == h->ystart && !heartOn()) stepped = -1;
    goTo(stepped == -1 ? 0 : 1);
    if (stepped == -1 && at(0)) stepped = 0;
}

bool obj_fc_platform2::at(int i) const { return x == way.point[size_t(i)][0] && y == way.point[size_t(i)][1]; }

void obj_fc_platform2::goTo(int i) {
    // Stops before advance(), which on arrival would turn cur to another point.
    if (at(i)) return;
    // Set again on each call, because advance() changes cur when it arrives.
    way.cur = i;
    travel();
}

void obj_fc_spike::onCreate() {
    sprite_index = rt::sprite_find("spr_fc_spike");
    way.start(x, y);
}

void obj_fc_spike::onStep() {
    way.advance(x, y);
    // The spike moves first, so the hit is judged at its new place.
    if (obj_fc_heartmove* h = heart(); h && rt::instances_overlap(*this, *h)) h->respawn();
}

void obj_fc_goal::onCreate() { sprite_index = rt::sprite_find("spr_fc_flag"); }

// ---------------------------------------------------------------- the window

void obj_fortressclimb::onCreate() {
    depth = -1000;
    surface_ = rt::surface_create(kWidth, kHeight);
}

void obj_fortressclimb::onDestroy() {
    if (rt::surface_exists(surface_)) rt::surface_free(surface_);
}

void obj_fortressclimb::drawLevel() const {
    const double vx = rt::view_xview(), vy = rt::view_yview();
    const int cell = rt::sprite_find("spr_fc_oldcell");
    for (auto* s : rt::engine().all<obj_solid>()) {
        // The last cell is cut to fit: a box 25 px wide is drawn as 10, 10 and 5.
        const rt::Box b = s->bbox();
        for (double by = b.top; by < b.bottom; by += kCell)
            for (double bx = b.left; bx < b.right; bx += kCell)
                rt::draw_sprite_part_ext(cell, 0, 0, 0, int(std::min(kCell, b.right - bx)),
                                         int(std::min(kCell, b.bottom - by)), bx - vx, by - vy, 1, 1, rt::c_white, 1);
    }
    auto show = [&](rt::GameObject& o) {
        // Alpha 0 hides the object's ordinary drawing, while the copy below is drawn at full
        // alpha. visible must stay set, as carry_rider() ignores a soul that is not visible.
        o.image_alpha = 0;
        rt::draw_sprite_ext(o.sprite_index, o.image_index, o.x - vx, o.y - vy, 1, 1, o.image_angle, rt::c_white, 1);
    };
    for (auto* o : rt::engine().all<obj_fc_spike>()) show(*o);
    for (auto* o : rt::engine().all<obj_fc_goal>()) show(*o);
    // Drawn last, so the heart lies over spikes and goals.
    for (auto* o : rt::engine().all<obj_fc_heartmove>()) show(*o);
}

// A lost surface is made again; the window's frame is a text box's.
void obj_fortressclimb::onDraw() {
    if (!rt::surface_exists(surface_)) surface_ = rt::surface_create(kWidth, kHeight);
    rt::surface_set_target(surface_);
    rt::draw_clear(rt::c_black);
    drawLevel();
    // The target goes back to the screen before the frame is drawn, or the frame would land in the
    // surface.
    rt::surface_reset_target();
    draw_dbox(80, 20, 80, 220, rt::c_white, rt::c_black, 3);
    // The view's position, taken off inside drawLevel(), is added here to place the whole window;
    // 84, 24 lies 4 px inside the frame's corner at 80, 20.
    rt::draw_surface_ext(surface_, rt::view_xview() + 84, rt::view_yview() + 24, 1, 1, 0, rt::c_white, 1);
}

}  // namespace qm
