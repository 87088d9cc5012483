/*
 * Runs a paint attack from a column of six pipes. One dispenser object draws all the pipes and, on
 * a repeating alarm, picks one at random and creates a paint shot at its mouth. A shot that hits
 * the soul costs HP and marks a splash on the notepad picture, which draws the marks itself. The
 * splash flags outlive the shots because they are kept on the picture.
 */
#include "attacks/mines/paint.h"

#include "attacks/attack_setup.h"
#include "attacks/turn.h"
#include "battle/border.h"
#include "battle/depths.h"
#include "battle/monster_slot.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr int kPipes = 6;
constexpr rt::Color kPaints[] = {255, 16776960, 16711680, 16711935, 65535, 65280};

// The spacing follows the box height: 180 gives (180 - 8) / 6, about 28.67, which is also the
// fallback height's result. Firing and drawing both use it, so shots stay lined up with the pipes.
double pipeStep() {
    const obj_border* box = the_border();
    return ((box ? box->htn : 180) - 8) / kPipes;
}

}  // namespace

void atk_notepad() {
    set_box(180, 390, 180);
    shift_soul(-80, -20, 180);
    global.soulmode = 1.1;
    rt::instance_create<obj_paint_dispencer>(0, 0);
    turn_seconds(7);
}

void obj_paint_dispencer::onCreate() {
    depth = depth::bullet + 1;
    sprite_index = spr("spr_paintpipe");
    image_speed = 0;
    alarm[0] = 25;
}

void obj_paint_dispencer::onStep() { leave_with_turn(*this); }

void obj_paint_dispencer::onAlarm(int n) {
    if (n != 0) return;
    const BoxTargets b = box_targets();
    pipe = double(rt::irandom_range(0, kPipes - 1));
    rt::instance_create<obj_paint>(b.right - 29, b.top + 10 + pipe * pipeStep());
    // Restarts the firing animation from its first frame; onAnimationEnd stops it again, so it
    // plays once per shot.
    image_index = 0;
    image_speed = 0.2;
    alarm[0] = 10;
}

void obj_paint_dispencer::onAnimationEnd() {
    image_index = 0;
    image_speed = 0;
}

void obj_paint_dispencer::onDraw() {
    const BoxTargets b = box_targets();
    // One sprite animation serves six pipes: the last one to fire shows the current frame and the
    // others frame 0.
    for (int i = 0; i < kPipes; ++i)
        rt::draw_sprite(sprite_index, i == int(pipe) ? image_index : 0, b.right - 54, b.top + 4 + i * pipeStep());
}

void obj_paint::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_paint");
    image_speed = 0.4;
    const obj_monster* m = monster_slot(1);
    // The first monster's attack_speed scales the shot: 1.5 gives -6, and with no monster in the
    // slot it is -4.
    set_hspeed(-4 * (m ? m->attack_speed : 1));
    image_blend = kPaints[rt::irandom_range(0, 5)];
}

void obj_paint::onStep() {
    if (leave_with_turn(*this)) return;
    if (x - sprite_xoffset() <= box_targets().left) {
        destroy();
        return;
    }
    obj_heartmove* soul = the_soul();
    // Paint passes through a soul whose `damaged` is nonzero and flies on.
    if (!soul || soul->damaged != 0 || !rt::instances_overlap(*this, *soul)) return;
    if (obj_notepad* page = rt::instance_first<obj_notepad>()) {
        // The splash place is random, so a repeated pick only recolours a mark that is already
        // there.
        const auto k = size_t(rt::irandom_range(0, 2));
        page->splash[k] = true;
        page->splash_colour[k] = image_blend;
    }
    HeartHit(*soul, double(rt::irandom_range(2, 4)));
    destroy();
}

// The splashes ride on the soul and the menu heart, each only while it exists.
void obj_notepad::onDrawEnd() {
    const int s = spr("spr_paint_splashes");
    const rt::GameObject* soul = the_soul();
    const rt::GameObject* heart = the_heart_chooser();
    for (int k = 0; k < 3; ++k) {
        if (!splash[size_t(k)]) continue;
        const rt::Color c = splash_colour[size_t(k)];
        if (soul) rt::draw_sprite_ext(s, k, soul->x, soul->y, 1, 1, 0, c, 1);
        if (heart && heart->visible) rt::draw_sprite_ext(s, k, heart->x + 8, heart->y + 8, 1, 1, 0, c, 1);
    }
}

}  // namespace qm
