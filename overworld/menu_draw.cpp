// The in-game menu's drawing: its boxes sit on the half of the view away
// from the player, like the text boxes. Positions are relative to the view.
#include <cmath>
#include <string>

#include "core/box_draw.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "overworld/menu.h"
#include "overworld/menu_boxes.h"
#include "overworld/player.h"
#include "runtime/api.h"

namespace qm {

namespace {

// Widths the texts may take: inside the name box (15 to 85), the item and
// status box (92 to 258) and, on the status page, the left column up to the
// right one at 192. Each keeps a few pixels clear of the frame.
constexpr double kNameRoom = 85 - 22 - 5;
constexpr double kItemRoom = 258 - 116 - 5;
constexpr double kLineRoom = 258 - 108 - 5;
constexpr double kLeftRoom = 192 - 108 - 6;
constexpr double kRightRoom = 258 - 192 - 5;

// The small font is the main one at half size; its lines share the name box.
void smallText(double x, double y, const std::string& text) { fitText(x, y, text, kNameRoom, 0.5); }

}  // namespace

std::string menu_number(double v) { return std::to_string(long(std::floor(v + 1e-9))); }

void menuBox(double x1, double y1, double x2, double y2) {
    draw_dbox(x1, y1, rt::view_wview() - x2, y2, rt::c_white, rt::c_black, 3);
}

void fitText(double x, double y, const std::string& text, double room, double scale) {
    const double w = rt::string_width(text) * scale;
    rt::draw_text_transformed(x, y, text, w > room ? scale * room / w : scale, scale, 0);
}

void obj_CMenu::onDraw() {
    const double vx = rt::view_xview(), vy = rt::view_yview();
    const rt::GameObject* p = rt::instance_first<obj_player>();
    const bool low = p && p->y >= vy + 110;
    const int heart = rt::sprite_find("spr_heartsmall");

    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_set_valign(rt::VAlign::Top);
    menuBox(15, low ? 163 : 23, 85, low ? 217 : 77);
    menuBox(15, 80, 85, 160);

    rt::draw_set_font(font_named("fnt_maintext"));
    rt::draw_set_color(rt::c_white);
    fitText(vx + 22, vy + (low ? 170 : 30), global.charname, kNameRoom);
    rt::draw_text_color(vx + 41, vy + 92, "物品", global.item[0] == 0 ? rt::c_gray : rt::c_white, 1);
    rt::draw_text(vx + 41, vy + 112, "状态");
    if (tab == "MENU") rt::draw_sprite(heart, 0, vx + 26, vy + 94 + 20 * (selected - 1));

    if (tab == "物品") {
        menuBox(92, 23, 258, 189);
        rt::draw_set_color(rt::c_white);
        for (int i = 0; i < 8; ++i) fitText(vx + 116, vy + 37 + 15 * i, global.itemname[i], kItemRoom);
        if (itab == 0) rt::draw_sprite(heart, 0, vx + 101, vy + 39 + 15 * (selected - 1));
    }
    if (tab == "状态" && !global.charname.empty()) drawStatus(vx, vy);

    rt::draw_set_font(font_named("fnt_small"));
    rt::draw_set_color(rt::c_white);
    const double sy = vy + (low ? 189 : 49);
    smallText(vx + 22, sy, "lv " + menu_number(global.lv));
    smallText(vx + 22, sy + 7, "hp " + menu_number(global.hp) + "/" + menu_number(global.maxhp));
    smallText(vx + 22, sy + 14, "g  " + menu_number(global.gold));
}

void obj_CMenu::drawStatus(double vx, double vy) const {
    menuBox(92, 23, 258, 217);
    rt::draw_set_font(font_named("fnt_maintext"));
    rt::draw_set_color(rt::c_white);
    auto line = [&](double x, double y, const std::string& text, double room = kLineRoom) {
        fitText(vx + x, vy + y, text, room);
    };
    line(108, 42, "\"" + global.charname + "\"");
    line(108, 72, "LV " + menu_number(global.lv));
    line(108, 88, "HP " + menu_number(global.hp) + "/" + menu_number(global.maxhp));
    line(108, 120, "攻击 " + menu_number(global.at) + "(0)", kLeftRoom);
    line(108, 136, "防御 " + menu_number(global.df) + "(" + menu_number(global.adef) + ")", kLeftRoom);
    line(192, 120, "EXP: " + menu_number(global.xp), kRightRoom);
    line(192, 136, "下级: " + menu_number(exp_to_next_level(global.lv, global.xp)), kRightRoom);
    line(108, 156, "武器: " + weapon_name(global.weapon));
    if (global.atlv < 10) line(108, 172, "防具: " + armor_name(global.armor));
    line(108, 192, "GOLD: " + menu_number(global.gold));
}

}  // namespace qm
