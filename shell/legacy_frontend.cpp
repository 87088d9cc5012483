/*
 * Shows the old save's name, level, time and room, and lets the player continue or reset. The step
 * handler moves the choice and acts on Confirm, while the draw handler rereads the save's values
 * and highlights the current choice.
 */
#include "shell/legacy_frontend.h"

#include <cstdio>

#include "core/box_draw.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/strings.h"
#include "runtime/api.h"
#include "shell/faders.h"
#include "shell/legacy_oldsave.h"
#include "shell/saves.h"

namespace qm {

using namespace rt;

void obj_loadmenu::onCreate() { audio_play_sound(sound_find("mus_menu1"), 10, true); }

void obj_loadmenu::onStep() {
    if (keyboard_check_pressed(vk::left)) choice = 0;
    // Tested after Left, so Right wins when both are pressed in one step.
    if (keyboard_check_pressed(vk::right)) choice = 1;
    if (!keyboard_multicheck_pressed(0)) return;
    scr_clearenter();
    audio_stop_all();
    if (choice == 0) {
        scr_load();
        return;
    }
    // A failed deletion is reported on stderr, and the fade to white goes ahead all the same.
    if (!reset_old_save()) std::fprintf(stderr, "quillmoor: cannot delete the old save\n");
    instance_create<obj_whitefader>(0, 0);
    destroy();
}

void obj_loadmenu::onDraw() {
    draw_set_font(font_named("fnt_maintext"));
    draw_set_halign(HAlign::Left);
    draw_set_valign(VAlign::Top);
    draw_set_color(c_white);
    draw_text(70, 80, old_save_string("Name", "ERROR"));
    draw_text(150, 80, "LV " + string_num(old_save_real("Love", 0)));
    draw_text(210, 80, old_save_clock(old_save_real("Time", 0)));
    draw_text(70, 100, scr_roomname(old_save_real("Room", 0)));
    draw_set_color(choice == 0 ? c_yellow : c_white);
    draw_text(85, 130, "继续");
    draw_set_color(choice == 1 ? c_yellow : c_white);
    draw_text(175, 130, "Reset");
    draw_set_color(c_white);
}

}  // namespace qm
