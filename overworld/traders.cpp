/*
 * Runs two shop objects, both driven from their own step. The vending machine switches on its
 * field on: at 0 it waits for Confirm from a player beside it, at 1 it holds the player still and
 * handles the list, which the draw event shows. The sell-all trader keeps its offer current and
 * opens a message in the writer, and the SellerLink methods give access to that offer.
 */
#include "overworld/traders.h"

#include "core/box_draw.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/strings.h"
#include "core/writer_link.h"
#include "overworld/facing.h"
#include "overworld/menu.h"
#include "overworld/sounds.h"
#include "overworld/talk.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr int kConfirm = 0, kCancel = 1, kUp = 3, kDown = 4;

bool tradeLocksFree() { return !writer_exists() && !rt::instance_exists<obj_CMenu>(); }

// Counts the nonzero entries of the eight item slots; gaps between them do not matter.
int carried() {
    int n = 0;
    for (int i = 0; i < 8; ++i) n += global.item[i] != 0;
    return n;
}

// x2 is subtracted from the view's width before the call: in a view 320 wide, 200 is passed on as
// 120.
void traderBox(double x1, double y1, double x2, double y2) {
    draw_dbox(x1, y1, rt::view_wview() - x2, y2, rt::c_white, rt::c_black, 3);
}

}  // namespace

// ---------------------------------------------------------------- vending machine

void obj_buyboxes::onCreate() {
    sprite_index = rt::sprite_find("spr_buyboxes");
    image_speed = 0;
}

void obj_buyboxes::onStep() {
    scr_depth(*this);
    if (on == 0) {
        if (tradeLocksFree() && keyboard_multicheck_pressed(kConfirm) && facing_test_any_side(*this, 3)) {
            scr_clearenter();
            on = 1;
        }
        // Ends the step that opened the list, so the opening Confirm cannot also buy a kit.
        return;
    }
    global.move = 0;
    if (keyboard_multicheck_pressed(kUp)) {
        // Stops at both ends without wrapping. The value indexes arrays of six, so it must stay
        // within 0 to 5.
        if (selected > 0) selected -= 1;
    } else if (keyboard_multicheck_pressed(kDown)) {
        if (selected < 5) selected += 1;
    }
    if (keyboard_multicheck_pressed(kConfirm)) {
        const size_t i = size_t(selected);
        afford = scr_cost(boxcost[i]);
        // At a count of 4 one more purchase is possible, and at 5 the kit is refused even if there
        // is gold for it.
        if (global.boxcount[long(i)] < 5 && afford == 1) {
            global.boxcount[long(i)] += 1;
            global.gold -= boxcost[i];
        }
        play_sound("snd_power");
        scr_clearenter();
    } else if (keyboard_multicheck_pressed(kCancel)) {
        // Gives movement back together with closing the list; while on is 1, each step sets move
        // to 0 again.
        global.move = 1;
        on = 0;
        play_sound("snd_squeak");
        scr_clearshifts();
    }
}

void obj_buyboxes::onDrawEnd() {
    if (on != 1) return;
    const double vx = rt::view_xview(), vy = rt::view_yview();
    traderBox(15, 10, 200, 120);
    traderBox(205, 10, 305, 80);
    rt::draw_set_font(font_named("fnt_maintext"));
    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_set_valign(rt::VAlign::Top);
    const int heart = rt::sprite_find("spr_heartsmall");
    for (int i = 0; i < 6; ++i) {
        // Rows are 15 px apart: row 2 has its text at vy + 50 and the heart 2 px lower, at vy +
        // 52.
        if (selected == i) rt::draw_sprite(heart, 0, vx + 27, vy + 22 + 15 * i);
        rt::draw_text_color(vx + 45, vy + 20 + 15 * i, boxname[size_t(i)], rt::c_white, 1);
        // Appended, not "text" + a temporary string: GCC 12 at -O3 warns falsely (-Wrestrict) on that.
        rt::draw_text_color(vx + 155, vy + 20 + 15 * i, std::string("(").append(string_num(global.boxcount[i])) + "/5)",
                            rt::c_yellow, 1);
    }
    const size_t k = size_t(selected);
    rt::draw_text_color(vx + 220, vy + 20,
                        "花费 " + string_num(boxcost[k]) + " G #治愈 " + string_num(boxheal[k]) + " HP ",
                        rt::c_white, 1);
    rt::draw_set_font(font_named("fnt_small"));
    rt::draw_set_color(rt::c_white);
    rt::draw_text_transformed(vx + 217, vy + 65, string_num(global.gold) + " G", 0.5, 0.5, 0);
}

// ---------------------------------------------------------------- sell-all trader

void obj_sellitems::onCreate() {
    sprite_index = rt::sprite_find("spr_sellitems");
    image_speed = 0;
}

void obj_sellitems::onStep() {
    scr_depth(*this);
    // Recounted on each step, before the Confirm test, so the offer matches the slots when the
    // talk opens: three filled slots make 45 G.
    items_count = carried();
    my_gold = 15 * items_count;
    if (tradeLocksFree() && keyboard_multicheck_pressed(kConfirm) && facing_test(*this, 3).pass)
        rt::event_user(*this, 0);
}

void obj_sellitems::onUserEvent(int n) {
    if (n != 0) return;
    global.msc = msc;
    global.typer = typer;
    open_writer_away_from_player(0);
}

}  // namespace qm
