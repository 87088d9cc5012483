/*
 * Runs the spear lesson as a chain of polled stages. obj_bramkintut_ev launches the first spear,
 * waits until it is gone, has the enemy speak and, once the writer has closed, creates
 * obj_kestrinspears_dispencer and destroys itself. The dispenser sets global.soulmode to 1 and
 * throws its next spear when no spear is left. A spear settles its fate in a user event, and since
 * a block and a hit both destroy it, either outcome lets the waiting controller go on.
 */
#include "attacks/tutorial.h"

#include <cmath>
#include <iterator>

#include "battle/attack_registry.h"
#include "battle/border.h"
#include "battle/controller.h"
#include "battle/depths.h"
#include "battle/monster_slot.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "core/strings.h"
#include "runtime/api.h"
#include "shell/fades.h"

namespace qm {

namespace {

// What she says between the first spear and the shield, six pages.
constexpr const char* kSpeech[] = {
    "等 等 ,&等 一 下 !/",
    "你 根 本 &动 不 了 ,&对 吧 ?/",
    "这 样 打 &一 点 都 &不 公 平 !/",
    "给 ,&拿 着 这 个 &盾 牌 。/",
    "...呃 ,&其 实 是 个 &平 底 锅 。/",
    "好 了 !&现 在 谁 也 &不 能 说 &不 公 平 了 !",
};

}  // namespace

// The entry after the last page marks the end of the speech, so pages left over from a longer
// earlier speech lie behind it. The six pages of kSpeech fill msg[0] to msg[5], and the mark goes
// into msg[6].
void tutorial_enemy_speaks(const std::vector<std::string>& pages) {
    obj_monster* enemy = monster_slot(1);
    if (enemy)
        if (rt::GameObject* bubble = enemy->bubble()) bubble->visible = true;
    global.msc = 0;
    global.typer = 6;
    for (size_t i = 0; i < pages.size(); ++i) global.msg[long(i)] = pages[i];
    global.msg[long(pages.size())] = "%%%";
    battle_writer(415, 125);
    if (obj_battlecontroller* c = the_controller()) c->stage = 7;
}

// These targets make the box 640 - 2 * 260 = 120 wide, from y 250 to 370, so a new soul starts at
// y (370 + 250) / 2 = 310. A soul that already exists keeps its place.
void scr_bramkintut_setup() {
    obj_border* box = the_border();
    if (!box) return;
    box->x1n = 260;
    box->y1n = 370;
    box->htn = 120;
    obj_heartmove* soul = the_soul();
    if (!soul) soul = rt::instance_create<obj_heartmove>((box->x1 + box->wd) / 2, (box->y1n + (box->y1n - box->htn)) / 2);
    soul->moving = 0;
}

obj_kestrin_spear* throw_spear(double x, double y, double rotation) {
    auto* s = rt::instance_create<obj_kestrin_spear>(x, y);
    s->image_angle = rotation;
    return s;
}

// Without a soul no spear is thrown; obj_bramkintut_ev then finds none in flight and goes straight
// on to the speech.
void atk_kestrin_spear() {
    obj_heartmove* soul = the_soul();
    if (!soul) return;
    throw_spear(soul->x, -20, 270);
    soul->moving = 1;
}

void obj_bramkintut_ev::onCreate() {
    visible = false;
    act = 0;
    alarm[0] = 1;
}

void obj_bramkintut_ev::onAlarm(int n) {
    if (n != 0) return;
    // Armed again before the early returns, so that every wait below is simply tried again on the
    // next frame.
    alarm[0] = 1;
    if (battle_writer_exists()) return;
    if (act == 0) {
        attack_run("atk_kestrin_spear");
        act = 1;
    } else if (act == 1) {
        if (rt::instance_exists<obj_kestrin_spear>()) return;
        tutorial_enemy_speaks(std::vector<std::string>(std::begin(kSpeech), std::end(kSpeech)));
        act = 2;
    } else {
        // Reached only when the writer has closed, because the test at the top returns while the
        // speech is still open.
        rt::instance_create<obj_kestrinspears_dispencer>(0, 0);
        destroy();
    }
}

void obj_kestrinspears_dispencer::onCreate() {
    visible = false;
    act = 0;
    obj_border* box = the_border();
    // The x1n terms cancel, so this is the middle of the 640 px screen for any x1n: 260 + 120 / 2
    // = 320.
    double centre = box ? box->x1n + (640 - 2 * box->x1n) / 2 : 320;
    throw_spear(centre, -20, 270);
    global.soulmode = 1;
    alarm[0] = 1;
}

void obj_kestrinspears_dispencer::onAlarm(int n) {
    if (n != 0) return;
    if (rt::instance_exists<obj_kestrin_spear>()) {
        alarm[0] = 1;
        return;
    }
    obj_heartmove* soul = the_soul();
    // Spears from the sides are aimed at the soul's height at the moment of the throw; 310 is the
    // middle of the tutorial box.
    double sy = soul ? soul->y : 310;
    int step = int(act);
    // act moves on before the switch, which works on the old value: 0 throws from the right, 1
    // from the left, 2 waits 15 frames and 3 ends the lesson. The last case leaves the alarm
    // unset, so the fade is started once.
    act += 1;
    switch (step) {
        case 0: throw_spear(640, sy, 180); alarm[0] = 1; break;
        case 1: throw_spear(-20, sy, 0); alarm[0] = 1; break;
        case 2: alarm[0] = 15; break;
        default:
            global.flag[0] = 1;
            scr_roomfade(0.075, "out", room_area1_2);
            break;
    }
}

void obj_kestrin_spear::onCreate() {
    depth = depth::bullet;
    sprite_index = spr("spr_kestrin_spear");
    image_speed = 0;
}

void obj_kestrin_spear::onStep() {
    // Set before the test for the soul, so the spear flies on even when there is none.
    motion_set(image_angle, spd);
    obj_heartmove* soul = the_soul();
    if (!soul) return;
    double d = rt::distance_to_object(*this, *soul);
    // At 7 px a frame, a spear heading straight for the soul always shows its warning for at least
    // one step before it is settled: from 55 px it comes to 48, which warns, and then to 41, which
    // is under 46. A much higher spd could jump over that gap.
    if (d > 54) return;
    image_index = 1;
    if (global.soulmode != 0) {
        if (d < 46) rt::event_user(*this, ShieldBlock(*soul, image_angle) ? 1 : 0);
    } else if (rt::instances_overlap(*this, *soul)) {
        rt::event_user(*this, 0);
    }
}

void obj_kestrin_spear::onUserEvent(int n) {
    obj_heartmove* soul = the_soul();
    if (n == 1) {
        if (soul) shield_blocked(*soul);
        destroy();
    } else if (n == 0) {
        // A soul that is still invincible, or a spear that is not fully opaque, means no damage,
        // but the spear is used up all the same.
        if (soul && soul->damaged == 0 && image_alpha == 1) HeartHit(*soul, 4);
        destroy();
    }
}

void obj_bramkintut_hud::onCreate() { depth = depth::controller; }

void obj_bramkintut_hud::onDraw() {
    rt::draw_set_font(fnt("fnt_curs"));
    rt::draw_set_color(rt::c_white);
    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_set_valign(rt::VAlign::Middle);
    const std::string& name = global.charname;
    std::string lv = "   LV " + string_num(global.lv);
    // Width of the name and level followed by some blanks; the label, the bar and the numbers are
    // placed by it, so they shift right as the name or level gets longer.
    auto w = [&](int blanks) { return double(rt::string_width(name + lv + std::string(size_t(blanks), ' '))); };
    int label = spr("spr_hpname");
    double s = label >= 0 ? rt::sprite_get_width(label) : 0;
    double hp = std::max(global.hp, 0.0), maxhp = global.maxhp;
    rt::draw_text(30, 412, name);
    rt::draw_text(30 + rt::string_width(name), 412, lv);
    if (label >= 0) rt::draw_sprite(label, 0, 30 + w(10), 412);
    double left = 30 + w(9) + s + 10;
    // The red bar is 5 + maxhp px wide, and the yellow one covers the same width in proportion to
    // hp. With 10 of 20 HP, red is 25 px and yellow 12.5. HP above the maximum is capped in the
    // bar but shown in full in the numbers.
    rt::draw_rectangle_color(left, 402, 30 + w(9) + s + 15 + maxhp, 422, rt::c_red, false);
    if (maxhp > 0 && hp > 0)
        rt::draw_rectangle_color(left, 402, left + (5 + maxhp) * std::min(1.0, hp / maxhp), 422, rt::c_yellow, false);
    rt::draw_text(30 + w(11) + s + 15 + maxhp, 412, string_num(hp) + " / " + string_num(maxhp));
    // The alignment is shared drawing state, so it is put back for whatever text is drawn next.
    rt::draw_set_valign(rt::VAlign::Top);
}

}  // namespace qm
