/*
 * Builds the ground of the climb and moves its platforms. Each frame that the game runs, a
 * platform settles its way, notes whether the soul rides it, advances, and hands the distance
 * really moved to carry_rider(), which moves the soul only where no other solid is in the way. The
 * rider must be noted before the advance, as the platform may have left the soul afterwards.
 */
#include "minigames/blocks.h"

#include <cmath>

#include "minigames/fortress_run.h"
#include "minigames/soul.h"
#include "overworld/solids.h"
#include "runtime/api.h"

namespace qm {

// ---------------------------------------------------------------- blocks

void obj_mini_solid::onCreate() {
    sprite_index = rt::sprite_find("spr_area");
    depth = 10;
}

void obj_mini_solid::fields(rt::Fields& f) { area_fields(f, *this); }

// Bricks of 8 x 8 px over the whole box.
void obj_mini_solid::onDraw() {
    int brick = rt::sprite_find(cell());
    rt::Box b = bbox();
    // Bricks are not cut at the edge: a box 20 px wide gets three, 24 px in all.
    for (double by = b.top; by < b.bottom; by += 8)
        for (double bx = b.left; bx < b.right; bx += 8) rt::draw_sprite(brick, 0, bx, by);
}

obj_mini_solid* solid_at(const rt::GameObject& soul, double px, double py, bool sideways) {
    for (auto* o : rt::engine().all<obj_mini_solid>()) {
        if (o->destroyed() || (sideways && o->is<obj_vertical_platform>())) continue;
        if (rt::instances_overlap_at(soul, px, py, *o)) return o;
    }
    return nullptr;
}

// ---------------------------------------------------------------- the way of a mover

void Shuttle::settle(double start, double width) {
    // Called every frame, but it only fills ends that are still NaN. Start 100 and width 40 give
    // 100 to 140.
    if (std::isnan(lo)) lo = start;
    if (std::isnan(hi)) hi = start + width;
}

double Shuttle::advance(double& pos) {
    double before = pos;
    // The step is cut at the end: from 139.5 with speed 1 and hi 140 it moves 0.5 and turns to
    // 180.
    if (dir == 0 && pos < hi) {
        pos = std::min(pos + spd, hi);
        if (pos == hi) dir = 180;
    } else if (dir == 180 && pos > lo) {
        pos = std::max(pos - spd, lo);
        if (pos == lo) dir = 0;
    } else {
        // Turning here takes a whole call with no movement; a direction other than 0 or 180
        // becomes 0.
        dir = dir == 0 ? 180 : 0;  // already at its end
    }
    return pos - before;
}

void carry_rider(const rt::GameObject& platform, double dx, double dy) {
    auto* soul = rt::instance_first<obj_soul_player>();
    if (!soul || !soul->visible) return;
    // All or nothing: if the full step would touch another solid, the soul stays put. The platform
    // itself is left out, since it may overlap the soul it pushes.
    for (auto* o : rt::engine().all<obj_mini_solid>())
        if (o != &platform && !o->destroyed() && rt::instances_overlap_at(*soul, soul->x + dx, soul->y + dy, *o))
            return;
    soul->x += dx;
    soul->y += dy;
}

namespace {

bool rides(const rt::GameObject& platform) {
    auto* soul = rt::instance_first<obj_soul_player>();
    return soul && rt::instances_overlap_at(platform, platform.x, platform.y - 1, *soul);
}

}  // namespace

// ---------------------------------------------------------------- moving platforms

void obj_motion_platform::fields(rt::Fields& f) {
    obj_mini_solid::fields(f);
    f("x0", way.lo)("x1", way.hi)("spd", way.spd).property("direction", way.dir, [this](double d) { way.dir = d; });
}

void obj_motion_platform::onStep() {
    if (!fc_running()) return;
    way.settle(xstart, sprite_width());
    bool rider = rides(*this);
    double dx = way.advance(x);
    auto* soul = rt::instance_first<obj_soul_player>();
    // A rider goes along; a soul in its way is pushed.
    if (dx != 0 && soul && (rider || rt::instances_overlap(*this, *soul))) carry_rider(*this, dx, 0);
}

void obj_vertical_platform::fields(rt::Fields& f) {
    obj_mini_solid::fields(f);
    f("y0", way.lo)("y1", way.hi)("spd", way.spd).property("direction", way.dir, [this](double d) { way.dir = d; });
}

void obj_vertical_platform::onBeginStep() {
    if (!fc_running()) return;
    // The width is used for the vertical way too, so an unset y1 lies one width below the start.
    way.settle(ystart, sprite_width());
    bool rider = rides(*this);
    double dy = way.advance(y);
    if (dy != 0 && rider) carry_rider(*this, 0, dy);
}

}  // namespace qm
