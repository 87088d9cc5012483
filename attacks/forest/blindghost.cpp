/*
 * Starts a turn of 225 frames in which a dispenser sends in projectiles and blacks out all but the
 * box. atk_blindghost sets the box, shield and soul mode once; from then on the dispenser runs on
 * its own alarm, repainting the darkness each time it is drawn.
 */
#include "attacks/forest/blindghost.h"

#include "attacks/forest/side_shots.h"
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

void atk_blindghost() {
    obj_border* box = the_border();
    obj_battlecontroller* c = the_controller();
    // Checked before anything is changed, so without a box or a controller the attack has no
    // effect.
    if (!box || !c) return;
    slot_picture(obj_blindghost::staticType(), 1, "spr_blindghost");
    box->x1n = 250;
    box->my_dbox = 5;
    if (obj_heartmove* soul = the_soul()) soul->nextdir = 0;
    global.soulmode = 1;
    rt::instance_create<obj_blindghost_dispencer>(0, 0);
    c->alarm[0] = 225;
}

void obj_blindghost_dispencer::onCreate() {
    // Over the bullets outside the box; the soul stays above it.
    depth = depth::bullet - 1;
    const obj_border* box = the_border();
    // The first shot starts above the room, over the middle of the box: an x1n of 250 gives 250 +
    // 140 / 2 = 320, the same as the fallback.
    auto* first = rt::instance_create<obj_blindghost_projectile>(box ? box->x1n + (640 - 2 * box->x1n) / 2 : 320, -20);
    first->image_angle = 270;
    alarm[0] = 20;
}

void obj_blindghost_dispencer::onStep() { leave_with_turn(*this); }

void obj_blindghost_dispencer::onAlarm(int n) {
    if (n != 0) return;
    // irandom includes its upper bound, so this draws 0 to 3, one value for each side. The alarm
    // is set again even when there is no soul.
    if (const obj_heartmove* soul = the_soul())
        side_shot(obj_blindghost_projectile::staticType(), int(rt::irandom(3)), *soul);
    alarm[0] = 20;
}

void obj_blindghost_dispencer::onDraw() {
    const obj_border* box = the_border();
    if (!box) return;
    // Four rectangles leave a hole at the box's target place: the upper and lower ones span the
    // whole room, and the side ones fill only the height between them.
    double left = box->x1n, right = 640 - box->x1n, bottom = box->y1n, top = box->y1n - box->htn;
    double w = rt::room_width(), h = rt::room_height();
    rt::draw_rectangle_color(0, 0, w, top, rt::c_black, false);
    rt::draw_rectangle_color(0, bottom, w, h, rt::c_black, false);
    rt::draw_rectangle_color(0, top, left, bottom, rt::c_black, false);
    rt::draw_rectangle_color(right, top, w, bottom, rt::c_black, false);
}

void obj_blindghost_dispencer::onDrawEnd() {
    const obj_border* box = the_border();
    if (box) rt::draw_sprite(spr("spr_blindghost_blindbox"), 0, box->x1n, box->y1n - box->htn);
}

}  // namespace qm
