/*
 * Behaviour of four small intro and title objects. Three set a fixed look or cover part of the
 * screen, while the title is driven by three alarms armed at its creation, counted in steps at 30
 * to the second.
 */
#include "shell/legacy_screens.h"

#include <cstdio>

#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

using namespace rt;

namespace {

constexpr int kSecond = 30;

void noise() { audio_play_sound(sound_find("mus_intronoise"), 10, false); }

}  // namespace

void obj_whitefader_new::onStep() {
    // The base step goes first, so the opacity tested below is the one it leaves behind.
    obj_whitefader::onStep();
    if (image_alpha >= 1) destroy();
}

void obj_introtangle::onCreate() { depth = 5; }  // over the pictures, under the captions

void obj_introtangle::onDraw() {
    draw_set_color(c_black);
    // Together the bands leave a window from x 60 to 260 and y 30 to 140 uncovered.
    draw_rectangle(0, 0, 60, 240, false);
    draw_rectangle(260, 0, 320, 240, false);
    draw_rectangle(60, 140, 260, 240, false);
    draw_rectangle(0, 0, 320, 30, false);
    draw_set_color(c_white);
}

void obj_introbook_forth::onCreate() {
    sprite_index = sprite_find("spr_introbook_slide");
    image_index = 1;
    image_speed = 0;
}

void obj_title_alpha::onCreate() {
    sprite_index = sprite_find("spr_gametitle");
    image_speed = 0;
    visible = false;
    noise();
    // The lookup is tested because a negative index means there is no such sound to stop.
    if (int ruins = sound_find("mus_ruins"); ruins >= 0) audio_stop_sound(ruins);
    global.blind = 1;
    global.armor = 12;
    alarm[0] = 2 * kSecond;
    alarm[1] = 4 * kSecond;
    alarm[2] = 8 * kSecond;
}

void obj_title_alpha::onStep() {
    if (keyboard_check_pressed(vk::f4)) window_set_fullscreen(!window_get_fullscreen());
}

// The older first area is not in this game: the title stays where it is.
void obj_title_alpha::onAlarm(int n) {
    // Both alarms repeat the noise; alarm 0, at step 60, shows the title and alarm 1, at step 120,
    // hides it again.
    if (n == 0 || n == 1) {
        noise();
        visible = n == 0;
        image_index = 1;
    } else if (n == 2) {
        global.nextpos = "Null";
        global.hp = 1;
        global.blind = 1;
        std::fprintf(stderr, "quillmoor: the early title's room_quietruins1 is not in this game\n");
    }
}

}  // namespace qm
