/*
 * Runs two cage attacks in which a platform and its spike walls slide across the bullet box as
 * separate objects. The scripts size the box first, because the objects are placed from its
 * targets, and create the platform before the walls so that its id can be handed over. The walls
 * look the platform up by that id when they need its place, as when they put back a soul that
 * touches them.
 */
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

void atk_zivad_4() {
    set_box(220);
    const BoxTargets b = box_targets();
    auto* p = rt::instance_create<obj_zivad_spikeplatform_2>(320, b.middle() + 20);
    auto* w = rt::instance_create<obj_zivad_spikewalls_2>(320, b.middle() + 20);
    w->platform = p->id;
    zivad_soul(50, 1.2);
    turn_seconds(8);
}

// A direction of exactly 0 moves right and anything else moves left, so the objects set 180 or 0
// when created. Without a box the object keeps moving but does not turn.
void slide_across_box(rt::GameObject& o, double speed) {
    o.set_hspeed(o.direction() == 0 ? speed : -speed);
    const obj_border* box = the_border();
    if (!box) return;
    if (o.x - o.sprite_xoffset() <= box->x1n) {
        o.set_direction(0);
    } else if (o.x + o.sprite_xoffset() >= box->wd) {
        o.set_direction(180);
    }
}

void obj_zivad_spikeplatform::onCreate() {
    depth = depth::bullet + 1;
    sprite_index = spr("spr_zivad_spikeplatform");
    image_speed = 0;
    set_direction(180);
}

void obj_zivad_spikeplatform::onStep() {
    if (leave_with_turn(*this)) return;
    if (obj_heartmove* soul = the_soul()) soul->x -= 1;
    slide_across_box(*this, 3);
}

void obj_zivad_spikewalls::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_spikewalls");
    image_speed = 0;
}

void obj_zivad_spikewalls::onStep() {
    if (leave_with_turn(*this)) return;
    auto* p = ride<obj_zivad_spikeplatform>();
    // Contact puts the soul back on the platform in every frame it lasts, but hit_soul is called
    // only while damaged is 0.
    if (obj_heartmove* soul = the_soul(); soul && rt::instances_overlap(*this, *soul)) {
        if (p) soul->x = p->x;
        if (soul->damaged == 0) hit_soul(*soul, 1, 3);
    }
    // At 4 px a frame against the platform's 3, the tested place gains 1 px a frame: 10 frames one
    // way put it 10 px further along.
    if (p) x += p->direction() == 0 ? 4 : -4;
}

void obj_zivad_spikewalls::onDraw() {
    if (const auto* p = ride<obj_zivad_spikeplatform>()) rt::draw_sprite(sprite_index, 0, p->x, p->y);
}

void obj_zivad_spikeplatform_2::onCreate() {
    depth = depth::bullet + 1;
    sprite_index = spr("spr_zivad_spikeplatform");
    image_speed = 0;
    image_yscale = -1;
    set_direction(180);
}

void obj_zivad_spikeplatform_2::onStep() {
    if (leave_with_turn(*this)) return;
    slide_across_box(*this, 4);
}

void obj_zivad_spikewalls_2::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_spikewalls");
    image_speed = 0;
    image_yscale = -1;
    set_direction(0);
}

void obj_zivad_spikewalls_2::onStep() {
    if (leave_with_turn(*this)) return;
    obj_heartmove* soul = the_soul();
    // Here the soul is put back only together with a hit, so while damaged is not 0 the walls do
    // not move it.
    if (soul && soul->damaged == 0 && rt::instances_overlap(*this, *soul)) {
        hit_soul(*soul, 1, 3);
        if (const auto* p = ride<obj_zivad_spikeplatform_2>()) soul->x = p->x;
    }
    slide_across_box(*this, 4);
}

}  // namespace qm
