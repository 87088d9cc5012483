/*
 * Carries the player's attack from the sweeping aim to the lost health. The aim works out the
 * damage and keeps it in dmg while the slash plays; when the slash's animation ends, obj_attack
 * reads it back and starts the number, which takes it off the target. The aim therefore has to
 * outlive the slash, or the damage counts as 0. The target is not passed along but looked up again
 * from the menu heart.
 */
#include "battle/attack_bar.h"

#include <algorithm>
#include <cmath>

#include "battle/border.h"
#include "battle/depths.h"
#include "battle/monster_slot.h"
#include "battle/named.h"
#include "core/globals.h"
#include "core/strings.h"
#include "runtime/api.h"

namespace qm {

obj_monster* attack_target() {
    obj_heartchooser* heart = the_heart_chooser();
    return heart ? monster_slot(int(heart->menuselect[1])) : nullptr;
}

// At level 1 and def 0 the full hit is 28, so a monster with 28 HP or less is finished for
// certain, while one with 29 takes a roll of 20 to 28. A def of 999 makes the factor 0, which ends
// as a miss.
double hit_damage(const obj_monster& target) {
    double level = 3 * (global.lv - 1);
    double factor = 1 - target.def / 999;
    double most = (28 + level) * factor;
    if (target.hp - most <= 0) return most;
    return (double(rt::irandom_range(20, 28)) + level) * factor;
}

void obj_attackbar::onCreate() {
    depth = depth::attack;
    sprite_index = spr("spr_attackbar");
    image_speed = 0;
    image_alpha = 0;
    image_xscale = 0;
}

void obj_attackbar::onStep() {
    if (fade == "in") {
        // Sums of 0.1 are not exact in a double, so the fade compares with a threshold and then
        // snaps to 1 instead of waiting for equality.
        if (image_alpha >= 0.9) {
            image_alpha = 1;
            fade = "";
        } else {
            image_alpha += 0.1;
        }
    } else if (fade == "out") {
        if (image_alpha <= 0.1) {
            destroy();
            return;
        }
        image_alpha -= 0.1;
    }
    image_xscale = image_alpha;
}

void obj_aim::onCreate() {
    depth = depth::attack - 1;
    sprite_index = spr("spr_aim");
    image_speed = 0;
    set_hspeed(10);
}

void obj_aim::strike(obj_monster& target) {
    // The target stays hidden while the slash plays, and obj_attack::onAnimationEnd shows it
    // again.
    target.visible = false;
    slash(target.x, target.y);
    play_sfx("snd_laz");
    set_hspeed(0);
}

void obj_aim::slash(double sx, double sy) { rt::instance_create<obj_attack>(sx, sy); }

void obj_aim::onStep() {
    // A speed of 0 marks the strike as done, so further presses of Z cannot start a second slash.
    if (hspeed() == 0) return;
    obj_monster* target = attack_target();
    obj_attackbar* bar = rt::instance_first<obj_attackbar>();
    if (!target) {
        set_hspeed(0);
        return;
    }
    if (rt::keyboard_check_pressed(rt::vk::key('z'))) {
        bool zone = x >= 294 && x <= 351;
        dmg = 0;
        // A press outside the zone still strikes, with 0 damage. A target whose spared is not 0
        // takes its full hpm instead of a roll.
        if (bar && rt::instances_overlap(*this, *bar) && zone) dmg = target->spared == 0 ? hit_damage(*target) : target->hpm;
        strike(*target);
        return;
    }
    // With no press, passing the far end of the bar strikes as a miss, so the attack still ends.
    if (bar && x - sprite_xoffset() > bar->x + bar->sprite_xoffset()) {
        dmg = 0;
        strike(*target);
    }
}

void obj_attack::onCreate() {
    depth = depth::attack;
    sprite_index = spr("spr_slash");
    image_speed = 0.25;
}

void obj_attack::onAnimationEnd() {
    obj_monster* target = attack_target();
    obj_aim* aim = rt::instance_first<obj_aim>();
    if (target) {
        rt::event_user(*target, 1);
        target->visible = true;
        target->alarm[0] = 1;
        auto* number = rt::instance_create<obj_dmg>(target->x, numberY(*target));
        number->start(*target, aim ? aim->dmg : 0);
        play_sfx("snd_damage");
    }
    destroy();
}

double obj_attack::numberY(const obj_monster& target) const {
    return target.y + target.sprite_yoffset() / 2.0 - 40;
}

// The target loses its HP at once, while hp here keeps the old value for the bar to run down from.
// Damage below 0.5 rounds to 0, which shows "MISS" and takes nothing.
void obj_dmg::start(obj_monster& target, double damage) {
    depth = depth::damage;
    amount = std::round(damage);
    dmg = amount > 0 ? string_num(amount) : "MISS";
    monster = target.id;
    hp = target.hp;
    hpm = target.hpm;
    hpn = target.hp - amount;
    target.hp -= amount;
    xx = x;
    yy = y;
    barLeft_ = x - target.sprite_xoffset();
    barWidth_ = target.sprite_width();
    set_vspeed(-4);
    gravity = 0.35;
    gravity_direction = 270;
}

void obj_dmg::onStep() {
    // The hop starts at yy and moves up, so this is first true when the number has fallen back
    // past its start.
    if (y >= yy + 2) {
        set_speed(0);
        gravity = 0;
        y = yy;
    }
}

void obj_dmg::onDraw() {
    // Closes a fifth of the gap at each draw: from 100 HP with 25 damage the bar shows 95, then
    // 91, nearing 75.
    hp += (hpn - hp) / 5;
    rt::draw_set_font(fnt("fnt_dmg"));
    double th = rt::string_height(dmg), tw = rt::string_width(dmg);
    double top = yy + th + 4;
    // An overkill makes hpn negative, so the clamp keeps the bar from being drawn to the left of
    // its start.
    double fill = hpm > 0 ? std::clamp(hp / hpm, 0.0, 1.0) : 0.0;
    rt::draw_rectangle_color(barLeft_, top, barLeft_ + barWidth_, top + 20, 12632256, false);
    if (fill > 0) rt::draw_rectangle_color(barLeft_, top, barLeft_ + barWidth_ * fill, top + 20, 65280, false);
    rt::draw_rectangle_color(barLeft_, top, barLeft_ + barWidth_, top + 20, rt::c_black, true);
    rt::draw_rectangle_color(x - tw, y, x + tw, y + th, rt::c_black, false);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_color(amount > 0 ? rt::c_red : rt::Color(12632256));
    rt::draw_text(x, y, dmg);
    rt::draw_set_font(fnt("fnt_mainsep"));
    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_set_color(rt::c_white);
}

}  // namespace qm
