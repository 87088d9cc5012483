/*
 * Stages the change to the purple soul as a sequence of alarms on obj_vareros_purpliser. Alarm 0
 * shakes the view and starts the cymbal, alarm 1 polls until the cymbal is done and then calls
 * convert(), and alarm 2 resumes the battle theme paused at creation. The turn's length is set in
 * convert(), because the wait before it varies.
 */
#include "attacks/varero/purple.h"

#include <cmath>

#include "attacks/attack_setup.h"
#include "battle/controller.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

void viewOffset(double dx, double dy) {
    rt::engine().view().xport = dx;
    rt::engine().view().yport = dy;
}

bool playing(const char* name) {
    const int s = snd(name);
    return s >= 0 && rt::audio_is_playing(s);
}

}  // namespace

void atk_varero_0() {
    set_box(220);
    global.soulmode = 0;
    rt::instance_create<obj_vareros_purpliser>(0, 0);
}

void obj_vareros_purpliser::onCreate() {
    if (const int m = snd("mus_perseverant"); m >= 0) rt::audio_pause_sound(m);
    play_sfx("snd_noise");
    alarm[0] = 10;
    alarm[1] = 30;
}

void obj_vareros_purpliser::onAlarm(int n) {
    if (n == 0) {
        shake();
    } else if (n == 1) {
        if (cymbalDone()) {
            convert();
        } else {
            // Has to match the alarm below, since cymbalDone() counts elapsed frames with it. For
            // a cymbal of 75 frames the limit is met at waited = 56, as 20 + 56 is the first sum
            // to reach 75.
            waited += 2;
            alarm[1] = 2;
        }
    } else if (n == 2) {
        if (const int m = snd("mus_perseverant"); m >= 0) rt::audio_resume_sound(m);
    }
}

void obj_vareros_purpliser::shake() {
    const int c = snd("mus_cymbal");
    // add is 0 only on the first shake, so the cymbal is started once, and not at all if it is
    // already playing.
    if (add == 0 && c >= 0 && (playing("mus_cymbal") || rt::audio_play_sound(c, 10, false) >= 0))
        cymbal = std::ceil(rt::engine().sounds.get(c).length * rt::room_speed());
    add += 0.05;
    viewOffset(rt::random_range(-add, add), rt::random_range(-add, add));
    alarm[0] = 1;
}

// The wait ends with the cymbal, at the latest after the cymbal's own
// length (from frame 10, when it starts), and at once when it never started.
bool obj_vareros_purpliser::cymbalDone() const {
    return !playing("mus_cymbal") || cymbal == 0 || 20 + waited >= cymbal;
}

void obj_vareros_purpliser::convert() {
    add = 0;
    viewOffset(0, 0);
    global.soulmode = 2;
    play_sfx("snd_bell");
    if (const obj_heartmove* soul = the_soul()) rt::instance_create<obj_purplesoul_aura>(soul->x, soul->y);
    alarm[0] = 0;
    // The theme comes back 60 frames later, the same length as is given to the turn. Destroying
    // this object earlier would leave the music paused.
    alarm[2] = 60;
    turn_frames(60);
}

void obj_purplesoul_aura::onCreate() {
    depth = depth::soul - 1;
    sprite_index = spr("spr_purplesoul_aura");
    image_speed = 0;
    image_alpha = 0.7;
    image_xscale = image_yscale = 1.25;
}

void obj_purplesoul_aura::onStep() {
    const obj_heartmove* soul = the_soul();
    if (!soul) {
        destroy();
        return;
    }
    // The opacity falls from 0.7 to 0 in 14 steps, by which time the scale has grown from 1.25 to
    // 3.35.
    image_xscale += 0.15;
    image_yscale += 0.15;
    image_alpha -= 0.05;
    x = soul->x;
    y = soul->y;
}

}  // namespace qm
