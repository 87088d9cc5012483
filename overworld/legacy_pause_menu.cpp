/*
 * Draws the older pause menu and acts on its keys in the same pass, one page per value of
 * global.menuno. Control goes from the first page to the items, stats or cell page, and from the
 * items to the actions; the two box pages are entered through the opener's alarm. The pages share
 * the cursors in global.menucoord, one for each page, and the names in global.itemname. After an
 * action the menu waits on page 9 until no text writer is left, then closes and gives
 * global.interact back.
 */
#include "overworld/legacy_pause_menu.h"

#include <algorithm>
#include <string>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/writer_link.h"
#include "dialogue/message_texts.h"
#include "overworld/menu.h"
#include "overworld/legacy_pause_parts.h"
#include "overworld/menu_boxes.h"
#include "overworld/player.h"
#include "overworld/sounds.h"
#include "runtime/api.h"
#include "runtime/input.h"
#include "shell/items.h"
#include "shell/legacy_items.h"

namespace qm {

namespace legacy_pause {

// The reference follows global.menuno at the time of the call, so it must be asked again after a
// page change. Not to be called while the menu is closed, when the index would be -1.
double& cursor() { return global.menucoord[long(global.menuno)]; }

void close_menu() {
    global.menuno = kClosed;
    global.interact = 0;
}

// A move to another page: a deeper page is announced, the way back is not.
void open_page(double page) {
    // Compared before global.menuno is overwritten; the cursor reset below then falls on the new
    // page. The pages go back by setting global.menuno themselves, which keeps the cursor of the
    // page they return to.
    if (page > global.menuno && page != kWaiting) play_sound("snd_select");
    global.menuno = page;
    cursor() = 0;
}

void heart(double x, double y) {
    rt::draw_sprite(rt::sprite_find("spr_heartsmall"), 0, rt::view_xview() + x, rt::view_yview() + y);
}

// White: the boxes leave the drawing colour at their black.
void text(double x, double y, const std::string& s, double room) {
    rt::draw_set_color(rt::c_white);
    fitText(rt::view_xview() + x, rt::view_yview() + y, s, room);
}

}  // namespace legacy_pause

namespace {

using namespace legacy_pause;

constexpr double kMenuDepth = -900;
// Right edge of the box less the left edge of the text less a margin of 5: 137 px.
constexpr double kItemRoom = 258 - 116 - 5;
const char* const kEntries[] = {"物品", "状态", "CELL"};
const char* const kActions[] = {"USE", "INFO", "DROP"};

bool carried(int slot) { return global.item[slot] != 0; }
bool boxed(int slot) { return global.flag[kLegacyBoxFirst + slot] != 0; }

// A text box at the top of the view, over the menu.
void open_box(double msc) {
    global.msc = msc;
    global.typer = 5;
    writer_create(rt::view_xview(), rt::view_yview());
}

// The legacy box's own operations: the first empty slot takes the id; a
// removed slot lets the later ones move up.
bool box_put(double id) {
    // A full box returns false and stays unchanged, which putPage relies on to keep the item.
    for (int i = 0; i < kLegacyBoxSlots; ++i)
        if (!boxed(i)) {
            global.flag[kLegacyBoxFirst + i] = id;
            return true;
        }
    return false;
}

// Removing slot 7 copies flag 308 to 307 and 309 to 308, then clears 309. For the last slot the
// loop does nothing and only the clearing is left.
void box_remove(int slot) {
    for (int i = slot; i + 1 < kLegacyBoxSlots; ++i)
        global.flag[kLegacyBoxFirst + i] = global.flag[kLegacyBoxFirst + i + 1];
    global.flag[kLegacyBoxFirst + kLegacyBoxSlots - 1] = 0;
}

std::string legacy_weapon_name(double weapon) {
    if (weapon == 3) return "Stick";
    if (weapon == 13) return "玩具刀";
    return "无";
}

std::string legacy_armor_name(double armor) {
    if (armor == 4) return "Bandage";
    if (armor == 12) return "褪色缎带";
    return "无";
}

}  // namespace

void scr_storagename(int base) {
    constexpr int kLast = kLegacyBoxFirst + kLegacyBoxSlots;  // the older box's eleventh flag
    for (int i = 0; i <= 10; ++i) {
        const int f = base + i;
        // The range is checked before the flag is read. With base 305, the entries for flags 305
        // to 310 are looked up and the last five stay blank.
        const char* name = f >= kLegacyBoxFirst && f <= kLast ? inventory_item_name(global.flag[f]) : nullptr;
        global.itemname[i] = name && global.flag[f] != 0 ? name : " ";
    }
}

void obj_storagemenu::onCreate() { alarm[0] = 3; }

void obj_storagemenu::onAlarm(int n) {
    if (n != 0) return;
    // With any other j the opener only destroys itself and the menu is left as it was.
    if (j == 1 || j == 2) {
        global.menuno = j == 1 ? 6 : 7;
        global.interact = 5;
        // Must follow the choice of page, since global.menuno picks the cursor that is reset.
        global.menucoord[long(global.menuno)] = 0;
    }
    destroy();
}

void obj_overworldcontroller::onCreate() { depth = kMenuDepth; }

void obj_overworldcontroller::onDraw() {
    // Has to come before the page check below, which turns the waiting page 9 away.
    if (global.menuno == kWaiting && !writer_exists()) close_menu();
    if (global.interact != 5 || global.menuno < 0 || global.menuno > 7) return;
    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_set_valign(rt::VAlign::Top);
    rt::draw_set_font(font_named("fnt_maintext"));
    rt::draw_set_color(rt::c_white);
    switch (int(global.menuno)) {
        case 0: firstPage(); break;
        case 1: itemPage(); break;
        case 2: statsPage(); break;
        case 3: cellPage(); break;
        case 4: savePage(); break;
        case 5: actionPage(); break;
        case 6: putPage(); break;
        case 7: takePage(); break;
        default: break;
    }
}

void obj_overworldcontroller::drawSmallBox() const {
    const rt::GameObject* p = rt::instance_first<obj_player>();
    // With the player more than 130 px below the top of the view, the box moves from 23..77 down
    // to 158..212. Without a player it stays at the top.
    const double dy = p && p->y > rt::view_yview() + 130 ? 135 : 0;
    menuBox(15, 23 + dy, 85, 77 + dy);
    text(22, 30 + dy, global.charname, 58);
    rt::draw_set_font(font_named("fnt_small"));
    rt::draw_set_color(rt::c_white);
    const double vx = rt::view_xview(), vy = rt::view_yview() + dy;
    fitText(vx + 22, vy + 49, "LV  " + menu_number(global.lv), 58, 0.5);
    fitText(vx + 22, vy + 56, "HP  " + menu_number(global.hp) + "/" + menu_number(global.maxhp), 58, 0.5);
    fitText(vx + 22, vy + 63, "G   " + menu_number(global.gold), 58, 0.5);
    // Put back because the pages draw their own text after this box and expect the main font.
    rt::draw_set_font(font_named("fnt_maintext"));
}

void obj_overworldcontroller::firstPage() {
    // One test for both the drawing and the cursor, so the heart cannot move onto a hidden row.
    auto shown = [](int r) { return global.menuchoice[r] == 1; };
    move_cursor(3, shown, true);
    drawSmallBox();
    menuBox(15, 80, 85, 160);
    for (int r = 0; r < 3; ++r)
        if (shown(r)) text(41, 92 + 20 * r, kEntries[r], 40);
    heart(26, 94 + 20 * cursor());
    if (keyboard_multicheck_pressed(kConfirm)) {
        const double row = cursor();
        scr_clearenter();
        // Only the first slot is looked at, which counts on the items being packed from the front.
        // With it empty, Confirm opens nothing and the menu stays on this page.
        if (row == 0 && carried(0)) open_page(1);
        else if (row == 1) open_page(2);
        else if (row == 2) open_page(3);  // the phone names were never filled in
    } else if (keyboard_multicheck_pressed(kCancel) || keyboard_multicheck_pressed(kMenu)) {
        scr_clearshifts();
        close_menu();
    }
}

void obj_overworldcontroller::drawItems(double heartRow) const {
    menuBox(92, 23, 258, 189);
    for (int i = 0; i < kSlots; ++i) text(116, 37 + 15 * i, global.itemname[i], kItemRoom);
    for (int a = 0; a < 3; ++a) text(116 + 48 * a, 164, kActions[a], 40);
    // A negative row means no heart here: the action page passes -1 and puts its own heart beside
    // the actions.
    if (heartRow >= 0) heart(101, 39 + 15 * heartRow);
}

void obj_overworldcontroller::itemPage() {
    // takePage fills the same global.itemname with the names of the box, so the carried items'
    // names are asked for again on each draw.
    scr_itemname();
    move_cursor(kSlots, carried, true);
    drawSmallBox();
    drawItems(cursor());
    if (keyboard_multicheck_pressed(kConfirm)) {
        scr_clearenter();
        // The cursor of page 1 stays on the chosen slot, and actionPage reads it from there.
        open_page(5);
    } else if (keyboard_multicheck_pressed(kCancel)) {
        scr_clearshifts();
        global.menuno = 0;
    }
}

void obj_overworldcontroller::actionPage() {
    scr_itemname();
    // Bound to the cursor of page 5, and still so after global.menuno changes further down.
    double& act = cursor();
    if (keyboard_multicheck_pressed(kLeft) && act > 0) {
        act -= 1;
        play_sound("snd_squeak");
    } else if (keyboard_multicheck_pressed(kRight) && act < 2) {
        act += 1;
        play_sound("snd_squeak");
    }
    drawSmallBox();
    drawItems(-1);
    // The actions stand 48 px apart from 116, so the heart is at 105, 153 or 201, 11 px left of
    // each.
    heart(105 + 48 * act, 166);
    const int slot = int(global.menucoord[1]);
    if (keyboard_multicheck_pressed(kConfirm)) {
        scr_clearenter();
        if (act == 1) {
            scr_itemdesc(global.item[slot]);
            open_box(0);
        } else if (act == 2) {
            const auto& lines = message_pages("throw.lines");
            // The message is built while the slot still holds the item, before the shift below.
            // Without any throw lines the text is empty.
            global.msg[0] = fill_field(lines.empty() ? "" : lines[0], "{item}", global.itemname[slot]);
            scr_itemshift(slot, 0);
            open_box(0);
        } else {
            scr_itemuseb(slot, global.item[slot]);
        }
        // Set for all three actions. If using the item leaves no writer, the next draw closes the
        // menu at once.
        global.menuno = kWaiting;
    } else if (keyboard_multicheck_pressed(kCancel)) {
        scr_clearshifts();
        global.menuno = 1;
    }
}

void obj_overworldcontroller::statsPage() {
    drawSmallBox();
    menuBox(92, 23, 258, 217);
    text(108, 32, "\"" + global.charname + "\"");
    text(108, 62, "LV  " + menu_number(global.lv));
    text(108, 78, "HP  " + menu_number(global.hp) + " / " + menu_number(global.maxhp));
    // A room of 78 ends this column at 186, short of the second one at 192, whose 61 px end at
    // 253, 5 inside the box.
    text(108, 102, "AT  " + menu_number(global.at) + " (" + menu_number(global.wstrength) + ")", 78);
    text(108, 118, "DF  " + menu_number(global.df) + " (" + menu_number(global.adef) + ")", 78);
    text(192, 102, "EXP: " + menu_number(global.xp), 61);
    text(192, 118, "下级: " + menu_number(exp_to_next_level(global.lv, global.xp)), 61);
    text(108, 142, "武器: " + legacy_weapon_name(global.weapon));
    text(108, 158, "防具: " + legacy_armor_name(global.armor));
    text(108, 178, "GILD: " + menu_number(global.gold));
    if (global.kills > 20) text(108, 194, "KILLS: " + menu_number(global.kills));
    if (keyboard_multicheck_pressed(kCancel)) {
        scr_clearshifts();
        global.menuno = 0;
    }
}

void obj_overworldcontroller::putPage() {
    scr_itemname();
    move_cursor(kSlots, carried, false);
    menuBox(92, 23, 258, 189);
    for (int i = 0; i < kSlots; ++i) text(116, 37 + 15 * i, global.itemname[i], kItemRoom);
    heart(101, 39 + 15 * cursor());
    if (keyboard_multicheck_pressed(kConfirm)) {
        scr_clearenter();
        const int slot = int(cursor());
        // With nothing carried the cursor has no row to move to and rests on an empty slot;
        // Confirm then leaves the page open.
        if (!carried(slot)) return;
        // The item leaves the inventory only after the box has accepted it, so a full box loses
        // nothing.
        if (box_put(global.item[slot])) {
            scr_itemshift(slot, 0);
            open_box(16);
        } else {
            open_box(19);
        }
        global.menuno = kWaiting;
    } else if (keyboard_multicheck_pressed(kCancel)) {
        scr_clearshifts();
        close_menu();
    }
}

void obj_overworldcontroller::takePage() {
    scr_storagename(kLegacyBoxFirst);
    move_cursor(kLegacyBoxSlots, boxed, false);
    menuBox(92, 23, 258, 200);
    for (int i = 0; i < kLegacyBoxSlots; ++i) text(116, 37 + 15 * i, global.itemname[i], kItemRoom);
    heart(101, 39 + 15 * cursor());
    if (keyboard_multicheck_pressed(kConfirm)) {
        scr_clearenter();
        const int slot = int(cursor());
        if (!boxed(slot)) return;
        // 0 counts as taken. Only then is the box slot removed; otherwise the id stays in the box
        // and the other message is shown.
        if (scr_itemget(global.flag[kLegacyBoxFirst + slot]) == 0) {
            box_remove(slot);
            open_box(17);
        } else {
            open_box(18);
        }
        global.menuno = kWaiting;
    } else if (keyboard_multicheck_pressed(kCancel)) {
        scr_clearshifts();
        close_menu();
    }
}

}  // namespace qm
