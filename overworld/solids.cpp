#include "overworld/solids.h"

#include "core/globals.h"
#include "overworld/player.h"
#include "runtime/api.h"

namespace qm {

namespace {

// Areas are drawn from a one-pixel mask scaled to their size.
void useAreaMask(rt::GameObject& o) {
    o.sprite_index = rt::sprite_find("spr_area");
    o.image_speed = 0;
}

constexpr double kFloorDepth = 999000;  // over the floor fills, under everything standing
constexpr double kWallDepth = 900000;

}  // namespace

void area_fields(rt::Fields& f, rt::GameObject& o) {
    f("width", o.image_xscale, rt::positive)("height", o.image_yscale, rt::positive);
}

// ---------------------------------------------------------------- walls

void obj_wall::onCreate() {
    useAreaMask(*this);
    depth = kWallDepth;
}

// An unseen wall (visible=0) holds the player back under a prop's picture.
void obj_wall::fields(rt::Fields& f) {
    f("visible", visible);
    area_fields(f, *this);
}

void obj_wall::findFaces() {
    facesFound_ = true;
    const rt::Box b = bbox();
    if (b.bottom >= rt::room_height()) return;  // nothing to see below the room's edge
    faces_ = {{b.left, b.right}};
    for (obj_wall* w : rt::engine().all<obj_wall>()) {
        if (w == this || !w->visible) continue;
        const rt::Box o = w->bbox();
        if (o.top > b.bottom || o.bottom <= b.bottom) continue;  // not right below
        std::vector<std::pair<double, double>> left;
        for (auto [x0, x1] : faces_) {
            if (o.left > x0) left.emplace_back(x0, std::min(x1, o.left));
            if (o.right < x1) left.emplace_back(std::max(x0, o.right), x1);
        }
        std::erase_if(left, [](const auto& s) { return s.second <= s.first; });
        faces_ = std::move(left);
    }
}

void obj_wall::onDraw() {
    // Rock seen from above; where open floor lies below, its lit front face.
    if (!facesFound_) findFaces();
    const rt::Box b = bbox();
    rt::draw_rectangle_color(b.left, b.top, b.right - 1, b.bottom - 1, rt::make_color_rgb(38, 32, 40), false);
    const double face = std::min(10.0, (b.bottom - b.top) / 2);
    for (auto [x0, x1] : faces_) {
        rt::draw_rectangle_color(x0, b.bottom - face, x1 - 1, b.bottom - 1, rt::make_color_rgb(84, 70, 66), false);
        rt::draw_rectangle_color(x0, b.bottom - face, x1 - 1, b.bottom - face, rt::make_color_rgb(112, 96, 86), false);
    }
}

void obj_plotwall::onCreate() {
    obj_wall::onCreate();
    visible = false;
}

// ---------------------------------------------------------------- corner pieces

void obj_corner::onCreate() {
    useAreaMask(*this);
    depth = kWallDepth;
}

void obj_corner::fields(rt::Fields& f) { area_fields(f, *this); }

void obj_corner::onDraw() {
    // The rock half of the square: the corner the piece is named after.
    rt::Box b = bbox();
    double x1 = b.left, y1 = b.top, x2 = b.right, y2 = b.bottom;
    double cx = leftSide() ? x1 : x2, cy = upper() ? y1 : y2;
    rt::draw_set_color(rt::make_color_rgb(38, 32, 40));
    rt::draw_triangle(cx, cy, leftSide() ? x2 : x1, cy, cx, upper() ? y2 : y1);
    rt::draw_set_color(rt::c_white);
}

// ---------------------------------------------------------------- ice

void obj_ice::onCreate() {
    useAreaMask(*this);
    depth = kFloorDepth;
}

void obj_ice::fields(rt::Fields& f) { area_fields(f, *this); }

void obj_ice::onStep() {
    obj_player* p = rt::instance_first<obj_player>();
    if (!p || p->onice || !rt::instances_overlap(*this, *p)) return;
    p->onice = 1;
    double d = p->direction();
    double vx = 0, vy = 0;
    if (d == 0 || d == 45 || d == 315) vx = 3;
    if (d == 135 || d == 180 || d == 225) vx = -3;
    if (d == 45 || d == 90 || d == 135) vy = -3;
    if (d == 225 || d == 270 || d == 315) vy = 3;
    p->set_hspeed(vx);
    p->set_vspeed(vy);  // the facing follows the velocity, which points the same way
}

void obj_ice::onDraw() {
    rt::Box b = bbox();
    rt::draw_rectangle_color(b.left, b.top, b.right - 1, b.bottom - 1, rt::make_color_rgb(170, 215, 235), false);
}

// ---------------------------------------------------------------- spider web

void obj_spiderweb::onCreate() {
    sprite_index = rt::sprite_find("spr_spiderweb");
    image_speed = 0;
    depth = kFloorDepth;
}

void obj_spiderweb::onStep() {
    bool caught = false;
    rt::with<par_player>([&](par_player& p) { caught = caught || rt::instances_overlap(*this, p); });
    global.slow = caught ? 1.5 : 0;
}

void obj_spiderweb::onRoomEnd() { global.slow = 0; }

}  // namespace qm
