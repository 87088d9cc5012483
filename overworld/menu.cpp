/*
 * Runs the in-game menu's input and supplies the level and equipment texts that the status page
 * prints. Each step goes to one handler picked by `tab`, and the handlers switch pages by
 * rewriting `tab` and `selected`, which the drawing reads to place the heart. On the item page
 * `itab` adds a second state: at 2 the list ignores the keys and waits for the text box to go.
 */
#include "overworld/menu.h"

#include "core/globals.h"
#include "core/input_action.h"
#include "core/writer_link.h"
#include "overworld/player.h"
#include "overworld/sounds.h"
#include "runtime/api.h"
#include "shell/items.h"

namespace qm {

namespace {
constexpr int kConfirm = 0, kCancel = 1, kUp = 3, kDown = 4;
constexpr double kMenuDepth = -900;  // over the room; the text boxes lie over it
}  // namespace

// The table holds total experience, not the gain per level: at LV 3 with 45 points the result is
// 70 - 45 = 25. The level is cut to a whole number first, and one outside 1 to 9 gives 0, which
// also keeps the index inside the table.
double exp_to_next_level(double lv, double xp) {
    static const double kNeeded[] = {10, 30, 70, 120, 200, 300, 500, 800, 1200};
    int i = int(lv);
    if (i < 1 || i > 9) return 0;
    return kNeeded[i - 1] - xp;
}

std::string weapon_name(double weapon) {
    if (weapon == 3) return "烧焦的平底锅";
    if (weapon == 13) return "i have no idea";
    return "无";
}

std::string armor_name(double armor) {
    if (armor == 4) return "脏脏的围裙";
    if (armor == 12) return "wtfrick";
    return "无";
}

void obj_CMenu::onCreate() {
    depth = kMenuDepth;
    scr_itemname();
}

void obj_CMenu::onStep() {
    if (tab == "MENU") stepMenu();
    else if (tab == "物品") stepItems();
    else if (tab == "状态") stepStatus();
}

void obj_CMenu::stepMenu() {
    if (keyboard_multicheck_pressed(kUp) && selected > 1) {
        play_sound("snd_squeak");
        selected -= 1;
    } else if (keyboard_multicheck_pressed(kDown) && selected < 2) {
        play_sound("snd_squeak");
        selected += 1;
    }
    if (keyboard_multicheck_pressed(kConfirm)) {
        // An empty first slot keeps the item page shut. `selected` is 1 on this path, so the list
        // opens on its first row without a reset.
        if (selected == 1 && global.item[0] != 0) {
            play_sound("snd_select");
            itab = 0;
            tab = "物品";
            scr_clearenter();
        } else if (selected == 2) {
            play_sound("snd_select");
            tab = "状态";
            scr_clearenter();
        }
    } else if (keyboard_multicheck_pressed(kCancel)) {
        scr_clearshifts();
        destroy();
    }
}

void obj_CMenu::stepItems() {
    if (itab == 2) {
        // The description box closes the menu; a box gone any other way must
        // not leave the menu holding the player unseen.
        if (!writer_exists()) destroy();
        return;
    }
    // Copied before the keys are read. Moving and confirming are branches of one chain, so on a
    // confirm `itemprev` still equals the row under the heart.
    itemprev = selected;
    if (keyboard_multicheck_pressed(kUp) && selected > 1) {
        play_sound("snd_squeak");
        selected -= 1;
    } else if (keyboard_multicheck_pressed(kDown) && selected < 8 && global.item[long(selected)] != 0) {
        play_sound("snd_squeak");
        selected += 1;
    } else if (keyboard_multicheck_pressed(kConfirm)) {
        play_sound("snd_select");
        itab = 2;
        global.msc = 0;
        global.typer = 5;
        scr_itemdesc(global.item[long(itemprev) - 1]);
        // The text box takes the half of the view away from the player. With the view's top at
        // 240, a player at y 360 is past 350, so the box goes to the top; at y 300 it goes 155 px
        // down.
        const rt::GameObject* p = rt::instance_first<obj_player>();
        bool low = p && p->y >= rt::view_yview() + 110;
        writer_create(rt::view_xview(), rt::view_yview() + (low ? 0 : 155));
        visible = false;
        scr_clearenter();
    } else if (keyboard_multicheck_pressed(kCancel)) {
        play_sound("snd_squeak");
        selected = 1;
        tab = "MENU";
        scr_clearshifts();
    }
}

void obj_CMenu::stepStatus() {
    if (!keyboard_multicheck_pressed(kCancel)) return;
    play_sound("snd_squeak");
    // Puts the heart back on the row that opened this page.
    selected = 2;
    tab = "MENU";
    scr_clearshifts();
}

}  // namespace qm
