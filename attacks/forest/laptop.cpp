/*
 * Runs a turn of beams that sweep left across the box, and decides what each does to the soul. The
 * attack script places the box and creates an invisible dispenser, which fires once on creation
 * and then every 20 frames by re-arming its own alarm. Each beam works out in its step whether the
 * shield cuts it or it hits, and leaves the result in `cut` for the drawing.
 */
#include "attacks/forest/laptop.h"

#include <algorithm>
#include <cmath>

#include "attacks/pictures.h"
#include "attacks/turn.h"
#include "battle/border.h"
#include "battle/controller.h"
#include "battle/depths.h"
#include "battle/monster_slot.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

void atk_laptop() {
    obj_border* box = the_border();
    obj_battlecontroller* c = the_controller();
    if (!box || !c) return;
    slot_picture(obj_laptopboy::staticType(), 1, "spr_laptopboy");
    // This has to be set before the dispenser exists, because the first beam is fired on its
    // creation and placed from x1n.
    box->x1n = 220;
    if (obj_heartmove* soul = the_soul()) {
        soul->x -= 40;
        soul->nextdir = 0;
    }
    global.soulmode = 1.6;
    rt::instance_create<obj_laptop_laserdispencer>(0, 0);
    c->alarm[0] = 225;
}

void obj_laptop_laserdispencer::onCreate() {
    visible = false;
    fire();
    alarm[0] = 20;
}

void obj_laptop_laserdispencer::onStep() { leave_with_turn(*this); }

void obj_laptop_laserdispencer::onAlarm(int n) {
    if (n != 0) return;
    fire();
    alarm[0] = 20;
}

void obj_laptop_laserdispencer::fire() {
    const obj_border* box = the_border();
    // The beam starts at the box's right edge, 4 px below its top: with x1n 220 that is x 420.
    if (box) rt::instance_create<obj_dangerouslaser>(640 - box->x1n, box->y1n - box->htn + 4);
}

void obj_dangerouslaser::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_dangerouslaser");
    image_speed = 0;
    image_alpha = 0;
    index = double(rt::irandom(1));
    image_index = index;
    set_hspeed(-4);
}

bool obj_dangerouslaser::shielded() const {
    const obj_heartmove* soul = the_soul();
    // Index 0 needs the shield at 90 and index 1 needs it at 270; the tolerance absorbs rounding
    // in the stored angle.
    return soul && std::fabs(soul->nextdir - (90 + 180 * index)) < 1e-9;
}

// The fade and the hit are decided here, in the step, so that a run without
// drawing takes the same hits; the drawing only shows the cut.
void obj_dangerouslaser::onStep() {
    if (leave_with_turn(*this)) return;
    image_alpha = std::min(1.0, image_alpha + 0.075);
    // Cleared every step, so a beam is drawn whole again once the shield turns away or the soul is
    // out of reach.
    cut = -1;
    obj_heartmove* soul = the_soul();
    if (!soul) return;
    if (shielded()) {
        if (std::fabs(x - soul->x) <= 37) cut = (soul->y - y) + 37;
        // Leaving here skips the hit test, so a shielded beam does no harm even while it is more
        // than 37 px away and still drawn whole.
        return;
    }
    double w = sprite_width(), h = sprite_height();
    // The hit area is 3 px narrower than the beam on each side, and does not wait for the fade-in
    // to finish.
    if (soul->damaged == 0 && rt::collision_rectangle<obj_heartmove>(x + 3, y, x + w - 3, y + h, true))
        HeartHit(*soul, double(rt::irandom_range(2, 4)));
}

void obj_dangerouslaser::onDraw() {
    int w = int(sprite_width()), h = int(sprite_height());
    if (cut < 0) {
        rt::draw_sprite_ext(sprite_index, index, x, y, 1, 1, 0, rt::c_white, image_alpha);
        return;
    }
    // `ht` is the number of rows left out, held within the sprite so the remaining height cannot
    // go negative. With the soul 70 px below y and a sprite of 140 rows, ht is 107: index 0 keeps
    // the top 33 rows, index 1 the bottom 33, drawn ht lower so that they stay in place.
    int ht = std::clamp(int(std::lround(cut)), 0, h);
    if (index == 0) rt::draw_sprite_part_ext(sprite_index, index, 0, 0, w, h - ht, x, y, 1, 1, rt::c_white, image_alpha);
    else rt::draw_sprite_part_ext(sprite_index, index, 0, ht, w, h - ht, x, y + ht, 1, 1, rt::c_white, image_alpha);
}

}  // namespace qm
