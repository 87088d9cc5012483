/*
 * Drives the storage box through three states held in the string chest. Confirm beside a closed
 * box opens a question and sets "ON_0"; the state becomes "ON_1" through linkSetChest, and Cancel
 * returns it to "OFF". While it is "ON_1", onStep handles the cursor and transfers and onDraw adds
 * the panel over the box.
 */
#include "overworld/chest.h"

#include "core/box_draw.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/writer_link.h"
#include "overworld/facing.h"
#include "overworld/menu.h"
#include "overworld/sounds.h"
#include "runtime/api.h"
#include "shell/items.h"

namespace qm {

namespace {

constexpr int kConfirm = 0, kCancel = 1, kUp = 3, kDown = 4, kLeft = 5, kRight = 6;

// Slot value 0 means empty; only the first kSlots entries are looked at.
bool hasEmptySlot(const GArray<double, 9>& slots) {
    for (int i = 0; i < kSlots; ++i)
        if (slots[i] == 0) return true;
    return false;
}

}  // namespace

void obj_chest::onCreate() {
    sprite_index = rt::sprite_find("spr_chest");
    image_speed = 0;
    scr_itemname();
    scr_ch_itemname();
}

void obj_chest::onStep() {
    if (chest == "OFF") {
        // Written on every closed frame, so the flag also clears on the step after Cancel.
        global.inachest = 0;
        scr_depth(*this);
        // Not while the in-game menu is open: both would read the same keys.
        if (!writer_exists() && !rt::instance_exists<obj_CMenu>() && keyboard_multicheck_pressed(kConfirm) &&
            facing_test(*this, 3, FacingSides::All, false).pass)
            rt::event_user(*this, 0);
    } else if (chest == "ON_0") {
        scr_depth(*this);
        // The question's box gone without an answer: closed again.
        if (!writer_exists()) chest = "OFF";
    } else if (chest == "ON_1") {
        // Brings the panel to the front; the closed state's scr_depth call puts the box back among
        // the room's objects.
        depth = -500;
        global.inachest = 1;
        transfer();
    }
}

void obj_chest::onUserEvent(int n) {
    if (n != 0) return;
    global.msc = 30;
    global.typer = 5;
    // The writer must exist before the state is "ON_0", because the next step closes the box again
    // if it finds none.
    writer_create(rt::view_xview(), rt::view_yview());
    chest = "ON_0";
}

// These four values belong together: row 1 of the left column is drawn at 35, 37.
void obj_chest::resetCursor() {
    hselected = 0;
    vselected = 1;
    xsel = 35;
    ysel = 37;
}

void obj_chest::transfer() {
    // One cursor step per frame, Up before Down before the columns. Row and ysel move together, so
    // row 3 puts the heart at 37 + 2 * 15 = 67.
    if (keyboard_multicheck_pressed(kUp) && vselected > 1) {
        play_sound("snd_squeak");
        vselected -= 1;
        ysel -= 15;
    } else if (keyboard_multicheck_pressed(kDown) && vselected < 8) {
        play_sound("snd_squeak");
        vselected += 1;
        ysel += 15;
    } else if (hselected == 0 && keyboard_multicheck_pressed(kRight)) {
        play_sound("snd_squeak");
        hselected = 1;
        xsel += 130;
    } else if (hselected == 1 && keyboard_multicheck_pressed(kLeft)) {
        play_sound("snd_squeak");
        hselected = 0;
        xsel -= 130;
    }
    if (keyboard_multicheck_pressed(kConfirm)) {
        play_sound("snd_squeak");
        // Rows count from 1 and slots from 0, so row 3 is slot 2.
        const int slot = int(vselected) - 1;
        if (hselected == 0) {
            // With no room on the other side or an empty slot chosen, nothing moves. The item is
            // copied across before the shift changes the list it is read from.
            if (hasEmptySlot(global.ch_item) && global.item[slot] != 0) {
                scr_ch_itemget(global.item[slot]);
                scr_itemshift(slot, 0);
            }
        } else if (hasEmptySlot(global.item) && global.ch_item[slot] != 0) {
            scr_itemget(global.ch_item[slot]);
            scr_ch_itemshift(slot, 0);
        }
    }
    if (keyboard_multicheck_pressed(kCancel)) {
        play_sound("snd_squeak");
        chest = "OFF";
        resetCursor();
    }
}

void obj_chest::onDraw() {
    draw_self();
    if (chest != "ON_1") return;
    const double vx = rt::view_xview(), vy = rt::view_yview();
    // The panel: two columns over an empty strip at the bottom.
    draw_dbox(20, 15, rt::view_wview() - 300, 225, rt::c_white, rt::c_black, 3);
    rt::draw_rectangle_color(vx + 160, vy + 15, vx + 162, vy + 210, rt::c_white, false);
    rt::draw_rectangle_color(vx + 20, vy + 210, vx + 300, vy + 212, rt::c_white, false);
    rt::draw_set_font(font_named("fnt_maintext"));
    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_set_valign(rt::VAlign::Top);
    rt::draw_set_color(rt::c_white);
    for (int i = 0; i < kSlots; ++i) {
        // The columns start 130 px apart, the same distance the cursor jumps, so the heart sits 10
        // px left of the names in both.
        rt::draw_text(vx + 45, vy + 35 + 15 * i, global.itemname[i]);
        rt::draw_text(vx + 175, vy + 35 + 15 * i, global.ch_itemname[i]);
    }
    rt::draw_sprite(rt::sprite_find("spr_heartsmall"), 0, vx + xsel, vy + ysel);
}

}  // namespace qm
