// The older pause menu's cell and save pages.
#include <string>

#include "core/globals.h"
#include "core/input_action.h"
#include "overworld/legacy_pause_menu.h"
#include "overworld/legacy_pause_parts.h"
#include "overworld/menu_boxes.h"
#include "runtime/api.h"
#include "shell/legacy_items.h"
#include "shell/legacy_oldsave.h"
#include "shell/saves.h"

namespace qm {

using namespace legacy_pause;

namespace {

constexpr int kContacts = 7;

// An id of 0 marks an empty row, which the cursor skips and the page leaves undrawn.
bool listed(int row) { return global.phone[row] != 0; }

}  // namespace

void obj_overworldcontroller::cellPage() {
    move_cursor(kContacts, listed, true);
    drawSmallBox();
    menuBox(92, 23, 258, 135);
    for (int r = 0; r < kContacts; ++r)
        if (listed(r)) text(116, 37 + 15 * r, "Phone " + menu_number(global.phone[r]));
    heart(101, 39 + 15 * cursor());
    if (keyboard_multicheck_pressed(kConfirm)) {
        scr_clearenter();
        const int row = int(cursor());
        // With no contact listed the cursor still rests on a row, so Confirm must check it again;
        // the page then stays open.
        if (!listed(row)) return;
        // A contact goes through the same call as a used item, with the row as slot and the phone
        // id as item.
        scr_itemuseb(row, global.phone[row]);
        global.menuno = kWaiting;
    } else if (keyboard_multicheck_pressed(kCancel)) {
        scr_clearshifts();
        global.menuno = 0;
    }
}

void obj_overworldcontroller::savePage() {
    // 0 is the left choice, which saves, and 1 the right, which only closes.
    double& choice = cursor();
    if (keyboard_multicheck_pressed(kLeft) && choice > 0) choice = 0;
    else if (keyboard_multicheck_pressed(kRight) && choice < 1) choice = 1;
    menuBox(54, 49, 265, 135);
    const double frames = old_save_real("Time", 0);
    // The rooms keep the columns apart: the name ends at 160 where the level begins, the level at
    // 200, and the clock runs from 210 to 260 inside the box edge at 265.
    text(70, 60, old_save_string("Name", "空白"), 90);
    text(160, 60, "LV " + menu_number(old_save_real("Love", 0)), 40);
    text(210, 60, old_save_clock(frames), 50);
    text(70, 80, scr_roomname(old_save_real("Room", 0)), 180);
    text(85, 110, "保存", 40);
    text(175, 110, "返回", 40);
    // The heart stands at 71 or 161, 14 px left of the chosen word.
    heart(71 + 90 * choice, 112);
    if (keyboard_multicheck_pressed(kConfirm)) {
        scr_clearenter();
        if (choice == 0) scr_save();
        close_menu();
    } else if (keyboard_multicheck_pressed(kCancel)) {
        scr_clearshifts();
        close_menu();
    }
}

}  // namespace qm
