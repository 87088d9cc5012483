// What the controller draws: the lists of the menu stages and the status
// line with the HP bar and the heat meter.
#include <algorithm>
#include <string>

#include "battle/border.h"
#include "battle/buttons.h"
#include "battle/controller.h"
#include "battle/monster_slot.h"
#include "battle/named.h"
#include "core/globals.h"
#include "core/strings.h"
#include "runtime/api.h"

namespace qm {

namespace {

// Gives the filled share of a bar, kept within 0 to 1: 15 of 20 gives 0.75. A whole of zero or
// less gives 0 and avoids the division.
double fill(double part, double whole) { return whole > 0 ? std::clamp(part / whole, 0.0, 1.0) : 0.0; }

// A bar from (x1, y1) to (x2, y2) filled left to right (or bottom to top).
void draw_bar(double x1, double y1, double x2, double y2, double amount, rt::Color back, rt::Color front,
              bool vertical, bool border) {
    rt::draw_rectangle_color(x1, y1, x2, y2, back, false);
    // The front colour goes over the back. A vertical bar grows upward from y2: from 100 to 140
    // with amount 0.25, the front covers 130 to 140.
    if (amount > 0) {
        if (vertical) rt::draw_rectangle_color(x1, y2 - (y2 - y1) * amount, x2, y2, front, false);
        else rt::draw_rectangle_color(x1, y1, x1 + (x2 - x1) * amount, y2, front, false);
    }
    // The outline comes last, or the fill would cover its edge.
    if (border) rt::draw_rectangle_color(x1, y1, x2, y2, rt::c_black, true);
}

}  // namespace

void obj_battlecontroller::onDraw() {
    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_set_valign(rt::VAlign::Top);
    if (stage == 1) drawTargets();
    if (stage == 2) drawActOptions();
    if (stage == 3) drawItems();
    if (stage == 4) drawMercy();
    // Covers a fifth of the remaining way on each draw: from -80 towards 0 it goes to -64, then
    // -51.2. It runs even when drawHud is skipped.
    ometer_x += (ometer_xn - ometer_x) * 0.2;
    if (!exists_named("obj_bramkintut_hud")) drawHud();
    rt::draw_set_color(rt::c_white);
}

void obj_battlecontroller::drawTargets() {
    rt::draw_set_font(fnt("fnt_main"));
    // A monster keeps the row of its slot, so an empty slot leaves a gap. heartToTarget places the
    // heart by the same slot number.
    for (int n = 1; n <= 3; ++n)
        if (obj_monster* m = monster_slot(n)) {
            rt::draw_set_color(m->spared == 1 ? rt::c_yellow : rt::c_white);
            rt::draw_text(42, rowY(n - 1), "    * " + m->name);
        }
}

void obj_battlecontroller::drawActOptions() {
    obj_heartchooser* heart = the_heart_chooser();
    obj_monster* m = heart ? monster_slot(int(heart->menuselect[1])) : nullptr;
    if (!m) return;
    rt::draw_set_font(fnt("fnt_main"));
    rt::draw_set_color(rt::c_white);
    for (int k = 1; k <= 6; ++k) {
        // Option 1 is drawn even when empty; a later empty option is skipped but its cell stays
        // free.
        if (k > 1 && m->act_option[size_t(k)].empty()) continue;
        // Options fill two columns row by row: k = 4 lands in the right column of the second row,
        // at x = 309. heartToOption uses the same arithmetic and must change with it.
        rt::draw_text(49 + 260 * ((k - 1) % 2), rowY((k - 1) / 2), "    * " + m->act_option[size_t(k)]);
    }
}

void obj_battlecontroller::drawItems() {
    rt::draw_set_font(fnt("fnt_main"));
    for (int i = 0; i < 3; ++i) {
        // Page 3 shows kits 3 to 5; the clamp keeps the index inside the six kits for any page.
        int kit = std::clamp(int(item_page) + i, 0, 5);
        rt::draw_set_color(rt::c_white);
        rt::draw_text(49, rowY(i), "    * " + boxname[size_t(kit)]);
        rt::draw_set_color(rt::c_yellow);
        rt::draw_text(326, rowY(i), "    (" + string_num(global.boxcount[kit]) + "/5)");
    }
}

void obj_battlecontroller::drawMercy() {
    rt::draw_set_font(fnt("fnt_main"));
    // One monster with spared at 1 is enough to turn the Spare row yellow.
    bool any = false;
    for (int n = 1; n <= 3; ++n)
        if (obj_monster* m = monster_slot(n)) any = any || m->spared == 1;
    rt::draw_set_color(any ? rt::c_yellow : rt::c_white);
    rt::draw_text(42, rowY(0), "    * 饶恕");
    if (fleeRow()) {
        rt::draw_set_color(rt::c_white);
        rt::draw_text(42, rowY(1), "    * 逃跑");
    }
}

void obj_battlecontroller::drawHud() {
    // The status line follows the FIGHT button, with fixed coordinates in its place when there is
    // no button.
    obj_ftbutton* fight = rt::instance_first<obj_ftbutton>();
    double b = fight ? fight->x : 30;
    double ty = (fight ? fight->y : 432) - 20;
    rt::draw_set_font(fnt("fnt_curs"));
    rt::draw_set_color(rt::c_white);
    rt::draw_set_valign(rt::VAlign::Middle);
    std::string lv = "   LV " + string_num(player_lv);
    std::string head = player_name + lv;
    // Measures the name and level plus a number of blanks, so the parts further right move along
    // when the name or level gets longer.
    auto w = [&](int blanks) { return double(rt::string_width(head + std::string(size_t(blanks), ' '))); };
    int label = spr("spr_hpname");
    double lw = label >= 0 ? rt::sprite_get_width(label) : 0;
    rt::draw_text(b, ty, player_name);
    rt::draw_text(b + rt::string_width(player_name), ty, lv);
    if (label >= 0) rt::draw_sprite(label, 0, b + w(10), ty);
    double barLeft = b + w(9) + lw + 10;
    // The bar is player_maxhp + 5 wide: with 20 maximum HP it spans 25 pixels, and 10 HP fill 12.5
    // of them.
    draw_bar(barLeft, 402, b + w(9) + lw + 15 + player_maxhp, 422, fill(player_hp, player_maxhp), rt::c_red,
             rt::c_yellow, false, false);
    if (heatMeter() && global.soulmode == 3) {
        double ht = the_border() ? the_border()->ht : 140;
        // The meter is half as tall as orangemeter_max. With the fallback of 140 its bottom is at
        // 232, and a maximum of 80 puts its top at 192.
        double bottom = 432 - ht - 60;
        double amount = fill(orangemeter, orangemeter_max);
        draw_bar(b + ometer_x, bottom - orangemeter_max * 0.5, b + ometer_x + 23, bottom, amount, rt::c_gray,
                 rt::merge_color(16776960, 4235519, amount), true, true);
    }
    rt::draw_set_color(rt::c_white);
    // Negative HP is shown as 0; player_hp itself is not changed.
    rt::draw_text(b + w(11) + lw + 15 + player_maxhp, ty,
                  string_num(std::max(player_hp, 0.0)) + " / " + string_num(player_maxhp));
    // The middle alignment set above would otherwise carry over to later text.
    rt::draw_set_valign(rt::VAlign::Top);
}

}  // namespace qm
