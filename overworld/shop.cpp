/*
 * Runs the shop as two cooperating objects. The shopkeeper holds the goods, prices, stock and
 * spoken lines, while the controller holds the page and cursor and carries out purchases against
 * the player's gold and item slots. Stock outlives the room through global flags, read into the
 * shopkeeper at room start and written back at room end. Spoken lines go through shop_say(), which
 * allows one text box at a time.
 */
#include "overworld/shop.h"

#include "core/box_draw.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/strings.h"
#include "core/writer_link.h"
#include "overworld/sounds.h"
#include "runtime/api.h"
#include "shell/fades.h"
#include "shell/items.h"

namespace qm {

namespace {

constexpr int kConfirm = 0, kUp = 3, kDown = 4;
constexpr double kGoodsX = 200, kTalkX = -5, kLineY = 115;

// Counts filled slots one by one, so gaps between items don't matter; each test adds 0 or 1.
int carried() {
    int n = 0;
    for (int i = 0; i < 8; ++i) n += global.item[i] != 0;
    return n;
}

// Angles other than the four straight ones come back unchanged.
double turnedAround(double d) {
    if (d == 0) return 180;
    if (d == 180) return 0;
    if (d == 90) return 270;
    if (d == 270) return 90;
    return d;
}

}  // namespace

void shop_say(const std::string& line, double x, double y) {
    // Old boxes go first so that two lines never overlap. The text travels through the globals,
    // not as an argument, so these are filled before the new writer is created.
    writer_destroy_all();
    global.msc = 0;
    global.typer = 5;
    global.msg[0] = line;
    global.msg[1] = "%%%";
    // The shop draws its own boxes; the line stands in them without a frame.
    if (auto* link = dynamic_cast<WriterLink*>(writer_create(x, y))) link->setBox(0);
}

// ---------------------------------------------------------------- shopkeeper

void obj_shopkeeper_body::onCreate() {
    sprite_index = rt::sprite_find("spr_shopkeeper");
    image_speed = 0;
    // The resting position. The shake offsets are added to this and not to the current x, so they
    // can't add up to a drift.
    xx = x;
    scr_itemnames(*this);
}

void obj_shopkeeper_body::onStep() {
    if (shake != 1) return;
    // The range shrinks by 0.5 a step, so from 5 the shaking lasts ten steps; the next one puts
    // the shopkeeper back at rest and clears `shake`. Shaking again takes a new `xspd` as well as
    // `shake` at 1.
    if (xspd > 0) {
        x = xx + double(rt::irandom_range(long(-xspd), long(xspd)));
        xspd -= 0.5;
    } else {
        x = xx;
        shake = 0;
    }
}

// ---------------------------------------------------------------- controller

void obj_shop_controller::onCreate() { itemspace = carried(); }

void obj_shop_controller::onRoomStart() {
    scr_roomfade(0.1, "in", -1, 0);
    shop_say("* 你 好 ^1, 旅 行 者^1 。&* 需 要 我 帮 忙 吗 ?", kTalkX, kLineY);
    // A flag of 0 leaves the shopkeeper's starting stock alone; 1 restores a stock of 0 and 3 a
    // stock of 2.
    if (obj_shopkeeper_body* keeper = rt::instance_first<obj_shopkeeper_body>())
        for (int i = 0; i < 4; ++i)
            if (global.flag[kStockFlag + i] != 0) keeper->item_stack[size_t(i)] = global.flag[kStockFlag + i] - 1;
}

void obj_shop_controller::onRoomEnd() {
    // The player's room start takes its facing from `dirnext`, so someone who walked in facing up
    // (90) comes out facing down (270).
    global.dirnext = turnedAround(global.dirnext);
    if (obj_shopkeeper_body* keeper = rt::instance_first<obj_shopkeeper_body>())
        for (int i = 0; i < 4; ++i) global.flag[kStockFlag + i] = keeper->item_stack[size_t(i)] + 1;
}

void obj_shop_controller::onStep() {
    itemspace = carried();
    obj_shopkeeper_body* keeper = rt::instance_first<obj_shopkeeper_body>();
    // Without a shopkeeper there is nothing to sell or say, so input stops. "EXIT" has no handler
    // either, which freezes the cursor once the goodbye is shown.
    if (!keeper) return;
    if (tab == "MENU") stepMenu(*keeper);
    else if (tab == "BUY") stepBuy(*keeper);
}

void obj_shop_controller::stepMenu(obj_shopkeeper_body& keeper) {
    if (keyboard_multicheck_pressed(kUp) && selected > 1) {
        play_sound("snd_squeak");
        selected -= 1;
    } else if (keyboard_multicheck_pressed(kDown) && selected < 4) {
        play_sound("snd_squeak");
        selected += 1;
    } else if (keyboard_multicheck_pressed(kConfirm)) {
        if (selected == 1) {
            // `selected` stays 1, so the buying page opens on the first good.
            shop_say(keeper.buy_dlg, kGoodsX, kLineY);
            tab = "BUY";
            scr_clearenter();
        } else if (selected == 4) {
            shop_say(keeper.exit_dlg, kTalkX, kLineY);
            tab = "EXIT";
            scr_clearenter();
        }
    }
}

void obj_shop_controller::stepBuy(obj_shopkeeper_body& keeper) {
    if (keyboard_multicheck_pressed(kUp) && selected > 1) {
        play_sound("snd_squeak");
        selected -= 1;
    } else if (keyboard_multicheck_pressed(kDown) && selected < 5) {
        play_sound("snd_squeak");
        selected += 1;
    } else if (keyboard_multicheck_pressed(kConfirm)) {
        if (selected == 5) {
            tab = "MENU";
            // Row 5 exists only on the buying page, so the cursor has to return to the menu's
            // range of 1 to 4.
            selected = 1;
            shop_say("* 还 有 别 的 事 吗 ?", kTalkX, kLineY);
        } else {
            const size_t i = size_t(selected) - 1;
            // The checks run in a fixed order: stock, space, then gold. A sold-out good gives no
            // reply, and a player with full slots and too little gold hears about the space.
            if (keeper.item_stack[i] != 0) {
                if (itemspace >= 8) {
                    shop_say(keeper.nospace_dlg, kGoodsX, kLineY);
                } else if (global.gold >= keeper.item_cost[i]) {
                    // With 50 gold, the first good at 45 leaves 5 and its stock goes from 2 to 1.
                    // The count is taken again at once, so `itemspace` already includes the new
                    // item.
                    scr_itemget(keeper.item[i]);
                    keeper.item_stack[i] -= 1;
                    global.gold -= keeper.item_cost[i];
                    itemspace = carried();
                    shop_say(keeper.itembuy_dlg, kGoodsX, kLineY);
                } else {
                    shop_say(keeper.expensive_dlg, kGoodsX, kLineY);
                }
            }
        }
        scr_clearenter();
    }
}

void obj_shop_controller::onDraw() {
    itemspace = carried();
    const double h = rt::view_hview();
    draw_dbox(0, h / 2, 0, h, rt::c_white, rt::c_black, 4);
    // Drawn after the wide box and over its right part, this gives the menu column its own frame.
    // The third argument is the distance from the right edge, so 0 reaches the side of the view.
    draw_dbox(210, h / 2, 0, h, rt::c_white, rt::c_black, 4);
    // On leaving, only the empty frames remain for the goodbye line.
    if (tab == "EXIT") return;
    const obj_shopkeeper_body* keeper = rt::instance_first<obj_shopkeeper_body>();
    const int heart = rt::sprite_find("spr_heartsmall");
    rt::draw_set_font(0);
    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_set_valign(rt::VAlign::Top);
    rt::draw_set_color(rt::c_white);
    if (tab == "MENU") {
        const char* rows[] = {"Buy", "Sell", "交谈", "Exit"};
        for (int i = 0; i < 4; ++i) rt::draw_text(239, 132 + 20 * i, rows[i]);
        rt::draw_sprite(heart, 0, 227, 134 + 20 * (selected - 1));
    } else if (tab == "BUY" && keeper) {
        for (size_t i = 0; i < 4; ++i)
            rt::draw_text(40, 132 + 20 * double(i),
                          // Appended, not "text" + a temporary string: GCC 12 at -O3 warns falsely (-Wrestrict) on that.
                          std::string("[").append(string_num(keeper->item_stack[i])) + "] " + keeper->itemname[i] + "- " +
                              string_num(keeper->item_cost[i]));
        rt::draw_text(40, 212, "Quit");
        // The heart sits 2 px below the top of its row's text: row 5 gives 134 + 80 = 214, beside
        // "Quit" at 212.
        rt::draw_sprite(heart, 0, 28, 134 + 20 * (selected - 1));
    }
    rt::draw_text(227, 214, string_num(global.gold) + "G");
    rt::draw_text(279, 214, string_num(itemspace) + "/8");
}

}  // namespace qm
