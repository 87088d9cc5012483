/*
 * Runs a timed series of cuts through the box. Alarm 1 picks a cut, alarm 2 turns the warning into
 * a blast, and alarm 3 fades it step by step before arming alarm 1 again. The step and the drawing
 * both take their panels from the same method, so what is shown is what hurts. Alarm 0 ends it
 * all, stopping the sound, removing the soul and handing over to the monsters and the controller.
 */
#include "attacks/ghosts/finale.h"

#include <cmath>

#include "attacks/ghosts/ghost_scripts.h"
#include "attacks/ghosts/progressors.h"
#include "attacks/turn.h"
#include "battle/border.h"
#include "battle/controller.h"
#include "battle/depths.h"
#include "battle/monster_slot.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/box_draw.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr int kLength = 600;

void stop_squeak() {
    if (int s = snd("snd_squeak"); s >= 0) rt::audio_stop_sound(s);
}

}  // namespace

void atk_zavovo_10() {
    obj_border* box = the_border();
    obj_battlecontroller* c = the_controller();
    if (!box || !c) return;
    box->x1n = 220;
    box->htn = 200;
    obj_heartmove* soul = the_soul();
    if (soul) rt::event_user(*soul, 0);
    rt::instance_create<obj_zavovofinale>(0, 0);
    if (soul) soul->y -= 30;
    global.soulmode = 3;
    c->ometer_xn = 0;
}

void obj_zavovofinale::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_zavovofinale");
    image_speed = 0.3;
    alarm[0] = kLength;
    alarm[1] = 5;
}

std::pair<rt::Box, rt::Box> obj_zavovofinale::panels() const {
    const obj_border* b = the_border();
    if (side == 0 || !b) return {};
    double l = b->x1n + 4, r = 640 - b->x1n - 4, t = b->y1n - b->htn + 4, bottom = b->y1n - 4;
    // With x1n 220 and xx 100, a vertical cut leaves panels from x 224 to 324 and from 346 to 416;
    // the space between is where the soul can stand.
    if (side == vertical) return {{l, t, l + xx, bottom}, {l + xx + kGap, t, r, bottom}};
    return {{l, t, r, t + xx}, {l, t + xx + kGap, r, bottom}};
}

void obj_zavovofinale::announce() {
    side = rt::choose({horizontal, vertical});
    // The box is 192 px wide and high inside, so the largest value, 150, plus the gap of 22 still
    // leaves 20 px for the far panel, as much as the smallest value gives the near one.
    xx = double(rt::irandom_range(20, 150));
    // A looping sound, which has to be stopped by hand both in the blast and at the end.
    rt::audio_play_sound(snd("snd_squeak"), 10, true);
    alarm[2] = 45;
}

void obj_zavovofinale::blast() {
    stop_squeak();
    play_sfx("snd_damage");
    damage = 1;
    // Starting above 1 holds the blast at full opacity for a while, since the drawing caps it. At
    // 0.075 a frame it stays above the 0.7 that still hurts through 17 subtractions, and the fade
    // ends after 27.
    alpha = 2;
    alarm[3] = 1;
}

void obj_zavovofinale::fade() {
    if (alpha > 0) {
        alpha -= 0.075;
        alarm[3] = 1;
        return;
    }
    // A side of 0 means no cut, which empties the panels and stops the drawing until the next
    // announcement.
    side = xx = damage = 0;
    alarm[1] = 5;
}

void obj_zavovofinale::onAlarm(int n) {
    switch (n) {
        case 0: finish(); break;
        case 1: announce(); break;
        case 2: blast(); break;
        case 3: fade(); break;
        default: break;
    }
}

// The blast's hits are decided here, so that a run without drawing takes
// the same ones.
void obj_zavovofinale::onStep() {
    if (damage != 1 || alpha <= 0.7) return;
    obj_heartmove* soul = the_soul();
    if (!soul) return;
    auto [a, b] = panels();
    auto in = [&](const rt::Box& p) {
        return p.right > p.left && rt::collision_rectangle<obj_heartmove>(p.left, p.top, p.right, p.bottom, true);
    };
    if (!in(a) && !in(b)) return;
    // Even counts cost HP, so the first frame in a blast hurts, then every second one. The count
    // is kept between blasts: after three frames in one, the next blast's first frame is free.
    if (std::fmod(damage_meter, 2) == 0) hit_regardless(*soul, 1);
    damage_meter += 1;
}

void obj_zavovofinale::finish() {
    stop_squeak();
    if (obj_border* box = the_border()) {
        box->goHome();
        box->my_dbox = 4;
    }
    // Every act is raised before any monster's event runs, so no handler finds another monster
    // still on the old value.
    for (int s = 1; s <= 3; ++s)
        if (obj_monster* m = monster_slot(s)) m->act += 1;
    for (int s = 1; s <= 3; ++s)
        if (obj_monster* m = monster_slot(s)) rt::event_user(*m, 4);
    if (obj_battlecontroller* c = the_controller()) c->stage = 7;
    if (obj_heartmove* soul = the_soul()) {
        soul->moving = 0;
        soul->destroy();
    }
    if (auto* keeper = rt::instance_first<obj_zavovo_actingprogressor>()) keeper->act += 1;
    destroy();
}

void obj_zavovofinale::onDraw() {
    if (side == 0) return;
    auto [a, b] = panels();
    bool warning = damage == 0;
    // The warning alternates between two box pictures as the animation advances, while the blast
    // has its own.
    int frame = warning ? (int(std::floor(image_index)) % 2 == 1 ? 98 : 97) : 99;
    int box = spr("spr_dbox" + std::to_string(frame));
    if (!warning) rt::draw_set_alpha(std::min(alpha, 1.0));
    for (const rt::Box& p : {a, b}) {
        if (p.right <= p.left || p.bottom <= p.top) continue;
        draw_menudbox(box, 1, p.left, p.top, p.right, p.bottom);
        if (warning) rt::draw_sprite(sprite_index, image_index, (p.left + p.right) / 2, (p.top + p.bottom) / 2);
    }
    // The drawing alpha is shared state, so it is put back for whatever is drawn next.
    rt::draw_set_alpha(1);
}

}  // namespace qm
