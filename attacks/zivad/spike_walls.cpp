#include "attacks/zivad/spike_walls.h"

#include "attacks/attack_setup.h"
#include "attacks/turn.h"
#include "attacks/zivad/zivad_setup.h"
#include "battle/border.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "runtime/api.h"

namespace qm {

void atk_zivad_2() {
    set_box(220);
    const BoxTargets b = box_targets();
    auto* p = rt::instance_create<obj_zivad_spikeplatform>(320, b.middle());
    auto* w = rt::instance_create<obj_zivad_spikewalls>(320, b.middle());
    w->platform = p->id;
    zivad_soul(-17, 1.2);
    turn_seconds(8);
}

void obj_zivad_spikeplatform::onCreate() {
    depth = depth::bullet + 1;
    sprite_index = spr("spr_zivad_spikeplatform");
    image_speed = 0;
    set_direction(180);
}

void obj_zivad_spikeplatform::onStep() {
    if (leave_with_turn(*this)) return;
    set_hspeed(direction() == 0 ? 3 : -3);
    if (obj_heartmove* soul = the_soul()) soul->x -= 1;
    const obj_border* box = the_border();
    if (!box) return;
    if (x - sprite_xoffset() <= box->x1n) {
        set_direction(0);
    } else if (x + sprite_xoffset() >= box->wd) {
        set_direction(180);
    }
}

void obj_zivad_spikewalls::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_spikewalls");
    image_speed = 0;
}

obj_zivad_spikeplatform* obj_zivad_spikewalls::ride() const {
    return dynamic_cast<obj_zivad_spikeplatform*>(rt::engine().find(platform));
}

void obj_zivad_spikewalls::onStep() {
    if (leave_with_turn(*this)) return;
    obj_zivad_spikeplatform* p = ride();
    if (obj_heartmove* soul = the_soul(); soul && rt::instances_overlap(*this, *soul)) {
        if (p) soul->x = p->x;
        if (soul->damaged == 0) hit_soul(*soul, 1, 3);
    }
    if (p) x += p->direction() == 0 ? 4 : -4;
}

void obj_zivad_spikewalls::onDraw() {
    if (const obj_zivad_spikeplatform* p = ride()) rt::draw_sprite(sprite_index, 0, p->x, p->y);
}

}  // namespace qm
