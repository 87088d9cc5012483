#include "attacks/pictures.h"

#include <cmath>

#include "battle/bubbles.h"
#include "battle/depths.h"
#include "battle/monster_slot.h"
#include "battle/named.h"
#include "core/helpers.h"
#include "runtime/api.h"

namespace qm {

rt::GameObject* slot_picture(const rt::TypeInfo& type, int slot, const char* sprite) {
    if (rt::GameObject* p = first_named(type.name)) return p;
    obj_monster* m = monster_slot(slot);
    if (!m) return nullptr;
    rt::GameObject* p = create_named(type.name, m->x, m->y);
    if (!p) return nullptr;
    p->sprite_index = spr(sprite);
    m->anim_object = p->id;
    return p;
}

void obj_blindghost::onStep() {
    phase_ += 3;
    y = ystart + 3 * degcos(phase_);
}

void obj_railway_battlebg::onCreate() { depth = depth::background; }

void obj_railway_battlebg::onDraw() {
    constexpr double horizon = 90, bottom = 250;
    travel_ = std::fmod(travel_ + 0.02, 1.0);
    rt::draw_set_color(rt::make_color_rgb(70, 60, 50));
    for (int i = 0; i < 7; ++i) {
        // Sleepers come toward the viewer, spreading as they near.
        double t = std::fmod(i / 7.0 + travel_, 1.0);
        double yy = horizon + (bottom - horizon) * t * t;
        double half = 20 + 180 * t * t;
        rt::draw_line_width(320 - half, yy, 320 + half, yy, 1 + 5 * t);
    }
    rt::draw_set_color(rt::make_color_rgb(170, 170, 180));
    rt::draw_line_width(320 - 10, horizon, 320 - 160, bottom, 3);
    rt::draw_line_width(320 + 10, horizon, 320 + 160, bottom, 3);
    for (int i = 0; i < 6; ++i)
        rt::draw_rectangle_color(0, horizon - 10 + i * 4, 640, horizon - 6 + i * 4, rt::c_black, false);
    rt::draw_set_color(rt::c_white);
}

}  // namespace qm
