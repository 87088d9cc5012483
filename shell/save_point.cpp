/*
 * Runs the save point as three states held in the saving field: idle waits for Confirm from a
 * player standing on it, the prompt offers saving or going back, and the last shows the result
 * until Confirm. Idle does not open the prompt itself; it opens a text box, and saving becomes 1
 * from outside. Movement is locked through global.move from the opening of the text until the
 * prompt or the result is closed. Drawing reads the same fields and shows nothing while idle.
 */
#include "shell/save_point.h"

#include "core/box_draw.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/strings.h"
#include "core/writer_link.h"
#include "runtime/api.h"
#include "shell/obj_time.h"
#include "shell/saves.h"

namespace qm {

using namespace rt;

namespace {

constexpr const char* kCannotSave = "档案无法保存。";

obj_time* clock() { return instance_first<obj_time>(); }

// Only the seconds are padded: 7 minutes and 5 seconds give "7:05".
std::string playTime(double minutes, double seconds) {
    return string_num(minutes) + ":" + (seconds < 10 ? "0" : "") + string_num(seconds);
}

}  // namespace

void obj_flowerbed_save::onCreate() {
    sprite_index = sprite_find("spr_flowerbed_save");
    image_alpha = 0;
    image_speed = 0.2;
    // The first save point after a load shows the time of the load.
    if (global.loaded == 1) {
        if (obj_time* c = clock()) {
            lastsavedseconds = c->time_seconds;
            lastsavedminutes = c->time_minutes;
        }
        // Clearing the mark here makes this happen once for each load; save points created later
        // keep zeros until they save.
        global.loaded = 0;
    }
}

void obj_flowerbed_save::onStep() {
    if (saving == 0)
        idle();
    else if (saving == 1)
        prompt();
    else if (saving == 2)
        saved();
}

void obj_flowerbed_save::idle() {
    // An open text box, an open menu or a locked player blocks the point, so Confirm cannot open a
    // second text on top of something else.
    if (writer_exists() || instance_named("obj_CMenu") || global.move != 1) return;
    if (!keyboard_multicheck_pressed(13)) return;
    GameObject* player = instance_named("obj_player");
    if (!player || !instances_overlap(*this, *player)) return;
    scr_clearenter();
    global.move = 0;
    global.msc = msc;
    global.typer = typer;
    // With the player in the lower part of the view the text goes to the top, otherwise 155 down,
    // so that it does not cover the player.
    const bool lower = player->y >= view_yview() + 110;
    writer_create(view_xview(), lower ? view_yview() : view_yview() + 155);
    gonnasave = 1;
}

void obj_flowerbed_save::prompt() {
    global.move = 0;
    // Each arrow acts only from the opposite option, so pressing towards the edge neither moves
    // the heart nor plays the sound.
    if (keyboard_multicheck_pressed(37) && selected == 2) {
        audio_play_sound(sound_find("snd_squeak"), 10, false);
        selected = 1;
    } else if (keyboard_multicheck_pressed(39) && selected == 1) {
        audio_play_sound(sound_find("snd_squeak"), 10, false);
        selected = 2;
    }
    if (!keyboard_multicheck_pressed(13)) return;
    scr_clearenter();
    if (selected == 2) {
        global.move = 1;
        saving = 0;
        savefailed = 0;
        return;
    }
    if (!scr_save()) {
        // The old save stays as it was; the prompt stays open to try again.
        audio_play_sound(sound_find("snd_swing"), 10, false);
        savefailed = 1;
        return;
    }
    // Taken only after the save succeeded, so after a failure the prompt still shows the time of
    // the older save.
    if (obj_time* c = clock()) {
        lastsavedseconds = c->time_seconds;
        lastsavedminutes = c->time_minutes;
    }
    audio_play_sound(sound_find("snd_saveend"), 10, false);
    savefailed = 0;
    saving = 2;
}

void obj_flowerbed_save::saved() {
    global.move = 0;
    if (!keyboard_multicheck_pressed(13)) return;
    scr_clearenter();
    global.move = 1;
    saving = 0;
}

void obj_flowerbed_save::onDrawEnd() {
    if (saving != 1 && saving != 2) return;
    const bool done = saving == 2;
    draw_dbox(51, 79, 51, 162, c_white, c_black, 3);
    draw_set_font(font_named("fnt_maintext"));
    draw_set_halign(HAlign::Left);
    draw_set_valign(VAlign::Top);
    draw_set_color(done ? c_yellow : c_white);

    const double x0 = view_xview() + 66, vy = view_yview();
    // Before the slot has a save file the name is shown as empty; once saved, the check is no
    // longer needed.
    const bool hasSave = engine().files.exists(save_file_name(global.filechoice));
    draw_text(x0, vy + 92, done || hasSave ? global.charname : "空白");
    draw_text(x0 + 70, vy + 92, "LV " + string_num(global.lastsavedlv));
    draw_text(x0 + 150, vy + 92, playTime(lastsavedminutes, lastsavedseconds));
    // After saving this is the room the player stands in; before that it is the room remembered
    // from the last save or load.
    roomname = scr_roomname(done ? room() : global.currentroom);
    if (savefailed == 1) {
        draw_text_color(x0, vy + 112, kCannotSave, c_red, draw_get_alpha());
    } else {
        draw_text(x0, vy + 112, roomname);
    }
    if (done) {
        draw_text(x0 + 15, vy + 137, "档案已保存。");
        return;
    }
    draw_text(x0 + 15, vy + 137, "保存");
    draw_text(x0 + 105, vy + 137, "返回");
    // The heart stands 15 left of the chosen word: at x0 for the first, at x0 + 90 for the second.
    draw_sprite(sprite_find("spr_heartsmall"), 0, selected == 1 ? x0 : x0 + 90, vy + 141);
}

}  // namespace qm
