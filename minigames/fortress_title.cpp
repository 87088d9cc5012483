/*
 * Runs the title menu: each step fades the picture in, moves selected between two entries and, on
 * Confirm, starts a fade to the room that entry stands for.
 */
#include "minigames/fortress_title.h"

#include <algorithm>

#include "core/helpers.h"
#include "core/input_action.h"
#include "core/room_table.h"
#include "runtime/api.h"
#include "shell/fades.h"

namespace qm {

namespace {
constexpr rt::Color kGrey = 8421504;
constexpr int kConfirm = 0, kUp = 3, kDown = 4;
}  // namespace

void obj_fortressclimb_title::onCreate() {
    rt::audio_play_sound(rt::sound_find("mus_intronoise"), 50, false);
    sprite_index = rt::sprite_find("spr_fortressclimb_title");
    image_speed = 0.1;
    image_alpha = 0;
    selected = 0;
}

void obj_fortressclimb_title::onStep() {
    // At 0.075 a frame the picture is full after 14 frames; the menu takes keys from the first
    // one.
    image_alpha = std::min(1.0, image_alpha + 0.075);
    // Up from 0 wraps to 1, as Down from 1 wraps to 0 through the modulo.
    if (keyboard_multicheck_pressed(kUp)) selected = selected == 0 ? 1 : selected - 1;
    if (keyboard_multicheck_pressed(kDown)) selected = double((int(selected) + 1) % 2);
    // Every Confirm aims the fade again: the last one before it ends decides.
    if (keyboard_multicheck_pressed(kConfirm))
        scr_roomfade(0.075, "out", selected == 0 ? room_fortressclimb : room_circustent3);
}

void obj_fortressclimb_title::onDraw() {
    draw_self();
    rt::draw_set_font(font_named("fnt_curs"));
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_alpha(image_alpha);
    color_selected(selected, 0, rt::c_white, kGrey);
    rt::draw_text_transformed(160, 180, "Begin Game", 0.5, 0.5, 0);
    color_selected(selected, 1, rt::c_white, kGrey);
    rt::draw_text_transformed(160, 200, "Exit", 0.5, 0.5, 0);
    // Alpha is shared drawing state: left at image_alpha, it would dim whatever is drawn next.
    rt::draw_set_alpha(1);
    rt::draw_set_halign(rt::HAlign::Left);
}

}  // namespace qm
