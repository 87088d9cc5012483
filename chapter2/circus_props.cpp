#include "chapter2/circus_props.h"

#include "core/helpers.h"
#include "core/writer_link.h"
#include "overworld/player.h"
#include "runtime/api.h"

namespace qm {

namespace {

// The ghost girl is drawn 8 px up, standing on her talk box, so she sorts by
// the feet she is drawn with.
void depth_by_drawn_feet(rt::GameObject& o) {
    o.depth = 50000 - 10 * (o.y - rt::sprite_get_yoffset(o.sprite_index) + o.sprite_height());
}

}  // namespace

void obj_wardbrobe::onCreate() {
    sprite_index = rt::sprite_find("spr_wardbrobe");
    scr_depth(*this);
    image_speed = 0;
}

// Open while a box is open and the player stands inside its doors' reach.
void obj_wardbrobe::onStep() {
    const obj_player* p = rt::instance_first<obj_player>();
    if (!p) return;
    const bool inside = p->x > x && p->x < x + 40 && p->y > y && p->y < y + 64;
    image_index = writer_exists() && inside ? 1 : 0;
}

void obj_baloon_red::onCreate() {
    sprite_index = rt::sprite_find("spr_baloon_red");
    scr_depth(*this);
    image_speed = 0.2;
}

void obj_ghostgirl::onCreate() {
    sprite_index = rt::sprite_find("spr_ghostgirl");
    depth_by_drawn_feet(*this);
}

void obj_sleepyghost::onCreate() { sprite_index = rt::sprite_find("spr_sleepyghost"); }

void obj_sleepyghost::onStep() {
    if (const obj_dancingmachine* m = rt::instance_first<obj_dancingmachine>()) depth = m->depth - 1;
    image_speed = 0.3;
}

void obj_dancingmachine::onCreate() {
    sprite_index = rt::sprite_find("spr_dancingmachine");
    image_speed = 0;
}

void obj_dancingmachine::onStep() { image_index = (rt::engine().frame() / kBeat) % kBeats == 0 ? 0 : 1; }

}  // namespace qm
