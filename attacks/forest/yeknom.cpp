/*
 * Turns the box and the soul upside down on the monster's first such turn, then shoots from random
 * sides. The dispenser keeps the angle and applies it in every step; alarm 1 drives the turning
 * and alarm 0 the shots. The controller's timer starts only once the box is over, so the turning
 * does not use up the 225 frames.
 */
#include "attacks/forest/yeknom.h"

#include "attacks/forest/side_shots.h"
#include "attacks/turn.h"
#include "battle/border.h"
#include "battle/controller.h"
#include "battle/monster_slot.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr int kTurn = 225;

void stop_chain() {
    if (int s = snd("snd_chain_extend"); s >= 0) rt::audio_stop_sound(s);
}

}  // namespace

void atk_yeknom() {
    obj_border* box = the_border();
    if (!box) return;
    box->x1n = 250;
    if (obj_heartmove* soul = the_soul()) soul->nextdir = 0;
    global.soulmode = 1;
    rt::instance_create<obj_yeknom_dispencer>(0, 0);
}

void obj_yeknom_dispencer::onCreate() {
    visible = false;
    obj_monster* m = monster_slot(1);
    // The flag lives on the monster because the dispenser lasts one turn; later turns skip the
    // animation.
    if (m && m->颠倒的 == 0) {
        pause_battle_music();
        if (obj_heartmove* soul = the_soul()) soul->moving = 0;
        m->颠倒的 = 1;
        angle = 0;
        alarm[1] = 30;
        return;
    }
    // The box is already over, so the full angle is set at once and the first shot follows a frame
    // later.
    angle = 180;
    alarm[0] = 1;
    if (obj_battlecontroller* c = the_controller()) c->alarm[0] = kTurn;
}

void obj_yeknom_dispencer::onStep() {
    if (leave_with_turn(*this)) return;
    if (obj_heartmove* soul = the_soul()) {
        soul->image_angle = angle;
        soul->add_angle = angle;
    }
    if (obj_border* box = the_border()) box->box_angle = angle;
}

void obj_yeknom_dispencer::turnBox() {
    // Played as a loop, so it sounds until stop_chain ends it.
    if (angle == 0) rt::audio_play_sound(snd("snd_chain_extend"), 10, true);
    // At 3 degrees a call the turn takes 60 calls, and the next one lands the box.
    if (angle < 180) {
        angle += 3;
        alarm[1] = 1;
        return;
    }
    stop_chain();
    play_sfx("snd_bigimpact");
    if (obj_heartmove* soul = the_soul()) soul->moving = 1;
    alarm[0] = 45;
    if (obj_battlecontroller* c = the_controller()) c->alarm[0] = kTurn;
}

void obj_yeknom_dispencer::onAlarm(int n) {
    if (n == 1) {
        turnBox();
    } else if (n == 0) {
        // On the first turn this brings the music back with the first shot, 45 frames after the
        // box lands.
        resume_battle_music();
        if (const obj_heartmove* soul = the_soul())
            side_shot(obj_yeknom_projectile::staticType(), int(rt::irandom(3)), *soul);
        alarm[0] = 20;
    }
}

// A turn cut short while the box turns leaves neither the chain nor the
// music held.
void obj_yeknom_dispencer::onDestroy() {
    stop_chain();
    resume_battle_music();
}

}  // namespace qm
