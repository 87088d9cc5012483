/*
 * Plays the game-over scene as a chain of alarms on one heart object, from the break to the
 * reload. Alarms 0 to 3 each arm the next; alarm 4 is armed only by user event 0, which onStep
 * raises on a confirm press. The dingus field decides whether that press counts and whether the
 * volume falls. The shards and the background picture run by themselves once created.
 */
#include "battle/gameover.h"

#include <algorithm>

#include "battle/controller.h"
#include "battle/named.h"
#include "core/globals.h"
#include "core/input_action.h"
#include "dialogue/obj_writer.h"
#include "runtime/api.h"
#include "shell/faders.h"
#include "shell/saves.h"

namespace qm {

// Looks at global.genocide on each call, so the value must not change between starting the song
// and stopping it.
int obj_heartdefeated::song() { return snd(global.genocide == 1 ? "mus_genogameover" : "mus_gameover"); }

void obj_heartdefeated::onCreate() {
    x = global.heartx;
    y = global.hearty;
    sprite_index = spr("spr_heart");
    image_speed = 0;
    dingus = 0;
    currentvol = 1;
    alarm[0] = 20;
}

void obj_heartdefeated::onStep() {
    if (keyboard_multicheck_pressed(0)) rt::event_user(*this, 0);
    if (dingus == 2) {
        // Falls from 1 to 0 in about 50 steps, inside the 60 that alarm 4 waits; the clamp below
        // keeps the gain from going negative.
        currentvol -= 0.02;
        if (song() >= 0) rt::audio_sound_gain(song(), std::max(currentvol, 0.0), 0);
    }
}

void obj_heartdefeated::onAlarm(int n) {
    switch (n) {
        case 0:
            sprite_index = spr("spr_heartbreak");
            play_sfx("snd_break1");
            alarm[1] = 40;
            break;
        case 1: {
            play_sfx("snd_break2");
            // Hidden rather than destroyed, because this object still has to run the remaining
            // alarms.
            visible = false;
            static constexpr double kShards[6][2] = {{-2, 0}, {0, 3}, {2, 6}, {8, 0}, {10, 3}, {12, 6}};
            for (const auto& d : kShards) rt::instance_create<obj_heartshard>(x + d[0], y + d[1]);
            alarm[2] = 50;
            break;
        }
        case 2:
            if (song() >= 0) rt::audio_play_sound(song(), 10, true);
            rt::instance_create<obj_gameoverbg>(0, 0);
            alarm[3] = 80;
            break;
        case 3:
            dingus = 1;
            global.msc = 0;
            global.typer = 30;
            global.msg[0] = "  你 还 不 能 放 弃 .../";
            global.msg[1] = "  " + global.charname + " , 你 是 唯 一 的 希 望 !/%%";
            global.msg[2] = "%%%";
            battle_writer(100, 300);
            break;
        case 4:
            if (song() >= 0) {
                rt::audio_stop_sound(song());
                // The fade left the gain at zero; it is put back so that the song can be heard the
                // next time it plays.
                rt::audio_sound_gain(song(), 1, 0);
            }
            rt::instance_create<obj_persistentfader>(0, 0);
            scr_load();
            break;
        default: break;
    }
}

void obj_heartdefeated::onUserEvent(int n) {
    // Ignores a confirm until the lines have been shown and their writer is gone. Setting dingus
    // to 2 then blocks a second press from restarting the fade.
    if (n != 0 || dingus != 1 || battle_writer_exists()) return;
    dingus = 2;
    rt::instance_create<obj_unfader>(0, 0)->tspeed = 0.03;
    if (song() >= 0) rt::audio_sound_gain(song(), 0, 2000);
    alarm[4] = 60;
}

void obj_heartshard::onCreate() {
    sprite_index = spr("spr_heartshard");
    image_speed = 0.25;
    image_blend = rt::make_color_rgb(0, 192, 0);
    motion_set(rt::random(360), 7);
    gravity = 0.2;
    gravity_direction = 270;
}

void obj_heartshard::onOutsideRoom() { destroy(); }

void obj_gameoverbg::onCreate() {
    sprite_index = spr("spr_gameoverbg");
    image_alpha = 0;
}

void obj_gameoverbg::onStep() {
    if (image_alpha < 1) image_alpha = std::min(1.0, image_alpha + 0.02);
}

}  // namespace qm
