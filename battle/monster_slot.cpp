/*
 * Runs one monster's place in a battle from set-up to its end, driven by user events and alarms.
 * setUp() copies the record found by name into the slot and creates its bubble and picture, so the
 * name must be set before event 0. A hit is shown by hurtPose(), shaken by alarms 0 and 1 and
 * settled by hitResult(), which either lets the slots speak or pays the reward and removes this
 * one. Rewards meet in global.goldreward and global.xpreward, which victory() adds up when the
 * last slot goes. Speech travels through global.msg, filled before say().
 */
#include "battle/monster_slot.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "battle/attack_bar.h"
#include "battle/attack_registry.h"
#include "battle/border.h"
#include "battle/bubbles.h"
#include "battle/controller.h"
#include "battle/depths.h"
#include "battle/dust.h"
#include "battle/named.h"
#include "battle/pictures.h"
#include "battle/roster.h"
#include "core/globals.h"
#include "core/strings.h"
#include "dialogue/obj_writer.h"
#include "runtime/api.h"

namespace qm {

obj_monster* monster_slot(int n) {
    for (rt::GameObject* o : rt::engine().all(obj_monster::staticType())) {
        auto* m = static_cast<obj_monster*>(o);
        // The first slot with this number decides. Once it is marked destroyed the result is null
        // even if the engine still lists it, so a slot counts as gone from its destroy() call on.
        if (m->slotNumber() == n) return m->destroyed() ? nullptr : m;
    }
    return nullptr;
}

obj_monster* first_slot() {
    for (int n = 1; n <= 3; ++n)
        if (obj_monster* m = monster_slot(n)) return m;
    return nullptr;
}

int slots_left() {
    int count = 0;
    for (int n = 1; n <= 3; ++n) count += monster_slot(n) ? 1 : 0;
    return count;
}

void obj_monster::onCreate() {
    depth = depth::slot;
    image_speed = 0;
    xx = x;
    // Pages that the record does not fill keep this mark, since setUp() overwrites just the pages
    // it has.
    for (auto& pages : multi_act) pages.fill("%%%");
}

void obj_monster2::onCreate() { obj_monster::onCreate(); }

void obj_monster3::onCreate() {
    obj_monster::onCreate();
    // Set up once with its default name, which names no monster.
    setUp();
}

rt::GameObject* obj_monster::picture() const { return rt::engine().find(anim_object); }
rt::GameObject* obj_monster::bubble() const { return rt::engine().find(textbox); }
const MonsterRecord* obj_monster::record() const { return monster_record(name); }

// Against def 0, level 1 gives 28 and level 5 gives 28 + 12 = 40. Defence scales this down
// linearly: def 333 leaves two thirds, def 999 nothing.
double obj_monster::perfectHit() const { return (28 + 3 * (global.lv - 1)) * (1 - def / 999); }
bool obj_monster::finishable() const { return hp - perfectHit() <= 0; }

void obj_monster::onUserEvent(int n) {
    const MonsterRecord* r = record();
    switch (n) {
        case 0: setUp(); break;
        case 1: hurtPose(); break;
        case 2: hitResult(); break;
        case 3: spare(); break;
        case 4: speak(); break;
        case 10:
            if (r && r->onAct)
                if (obj_heartchooser* heart = the_heart_chooser()) r->onAct(*this, int(heart->menuselect[2]));
            break;
        case 11:
            if (r && r->onGreet) r->onGreet(*this);
            break;
        default: break;
    }
}

void obj_monster::setUp() {
    const MonsterRecord* r = record();
    if (!r) {
        if (!name.empty()) std::cerr << "battle: no monster named " << name << " to set up\n";
        return;
    }
    // The bubble and the picture are placed before the origin shift further down moves the slot;
    // creating them after it would displace the picture and a bubble placed relative to the slot.
    obj_bubble* bub = createBubble(r->bubble);
    bub->index = slotNumber();
    textbox = bub->id;

    rt::GameObject* pic = r->picture.empty() ? nullptr : create_named(r->picture, x, y);
    if (!pic) pic = rt::instance_create<obj_battlepicture>(x, y);
    if (!r->pictureSprite.empty()) pic->sprite_index = spr(r->pictureSprite);
    pic->image_speed = r->pictureSpeed;
    anim_object = pic->id;

    my_gold = double(rt::irandom_range(long(r->goldMin), long(r->goldMax)));
    my_exp = r->exp;
    for (size_t k = 0; k < r->acts.size() && k < 6; ++k) {
        const ActText& a = r->acts[k];
        act_option[k + 1] = a.label;
        if (a.pages.size() == 1) {
            msg_act[k + 1] = a.pages[0];
        } else {
            msg_act[k + 1] = "MULTI";
            for (size_t p = 0; p < a.pages.size() && p < size_t(kPages); ++p) multi_act[k + 1][p] = a.pages[p];
        }
    }
    for (size_t k = 1; k <= 6; ++k)
        msg_plain[k] = k - 1 < r->plain.size() ? r->plain[k - 1] : r->plain.empty() ? "" : r->plain[0];
    atk1 = attack_number(r->attacks[0]);
    atk2 = attack_number(r->attacks[1]);
    atk3 = attack_number(r->attacks[2]);
    for (const std::string& a : r->attacks)
        if (!a.empty() && !attack_exists(a)) std::cerr << "battle: " << name << " has no attack script " << a << "\n";
    hurt_sprite = spr(r->hurtSprite);
    choicer = r->choicer;
    if (r->depth != 0) depth = r->depth;
    act = 0;
    // The slot stands where its hurt picture covers the picture.
    if (rt::engine().sprites.valid(hurt_sprite) && rt::engine().sprites.valid(pic->sprite_index)) {
        // With a hurt origin of 40 and a picture origin of 30 the slot moves 10 to the right, so
        // both sprites have their left edge at the old x - 30. xx is taken again afterwards
        // because the shake swings around it.
        x += rt::sprite_get_xoffset(hurt_sprite) - rt::sprite_get_xoffset(pic->sprite_index);
        y += rt::sprite_get_yoffset(hurt_sprite) - rt::sprite_get_yoffset(pic->sprite_index);
    }
    xx = x;
    if (r->setUp) r->setUp(*this);
    if (slotNumber() == 1 && !r->greeting.empty())
        if (obj_battlecontroller* c = the_controller()) {
            c->msg_greet = r->greeting;
            c->openGreeting();
        }
}

void obj_monster::hurtPose() {
    sprite_index = hurt_sprite;
    if (rt::GameObject* pic = picture()) pic->visible = false;
    const MonsterRecord* r = record();
    obj_aim* aim = rt::instance_first<obj_aim>();
    if (r && r->onHurt) r->onHurt(*this, aim ? std::round(aim->dmg) : 0);
}

// The two alarms take turns, five steps apart, and h shrinks by one each time: from 5 the offsets
// are -5, +4, -3, +2, -1, then alarm 1 finds h at 0 and starts alarm 2. h must start odd, because
// alarm 0 has no test for 0 and would carry an even start on to -1, past the end.
void obj_monster::onAlarm(int n) {
    if (n == 0) {
        x = xx - h;
        h -= 1;
        alarm[1] = 5;
    } else if (n == 1) {
        if (h != 0) {
            x = xx + h;
            h -= 1;
            alarm[0] = 5;
        } else {
            alarm[2] = 15;
        }
    } else if (n == 2) {
        rt::event_user(*this, 2);
    }
}

// Follows the mood of the three named bosses, in slot 1 only. The first hit that changes hp
// switches to genocide and resets act; later ones raise act by 1. A miss leaves hp equal to hp_p
// and changes nothing. The third boss switches only from neutral 1, which her record sets.
void obj_monster::bossTracking() {
    int index = name == "丝枷特" ? 0 : name == "库铂" ? 1 : name == "丝涟" ? 2 : -1;
    if (slotNumber() != 1 || index < 0) return;
    if (hp <= 0) {
        global.boss_defeat[index] = 1;
    } else if (hp != hp_p) {
        if (genocide == 0 && (name != "丝涟" || neutral == 1)) {
            neutral = 0;
            genocide = 1;
            pacifist = 0;
            act = 0;
        } else if (genocide == 1) {
            act += 1;
        }
    }
    hp_p = hp;
}

void obj_monster::hitResult() {
    bossTracking();
    if (slotNumber() == 1 && name == "笔记本电脑")
        if (rt::GameObject* laptop = first_named("obj_laptopboy")) {
            int hurt = spr("spr_laptopboy_hurt");
            // The test keeps the origin shift from being added again on a second hit.
            if (hurt >= 0 && laptop->sprite_index != hurt) {
                laptop->sprite_index = hurt;
                laptop->x += rt::sprite_get_xoffset(hurt);
                laptop->y += rt::sprite_get_yoffset(hurt);
            }
        }
    payHit();
    obj_battlecontroller* c = the_controller();
    // Counted while this slot still stands, so a count of 2 means that one other is left.
    bool others = slots_left() > 1;
    auto endAttack = [] {
        if (obj_border* box = the_border()) box->goHome();
        if (obj_attackbar* bar = rt::instance_first<obj_attackbar>()) bar->fade = "out";
        rt::instance_destroy_all<obj_aim>();
        rt::instance_destroy_all<obj_dmg>();
    };
    if (hp > 0) {
        if (c) c->stage = 7;
        endAttack();
        for (int n = 1; n <= 3; ++n)
            if (obj_monster* m = monster_slot(n)) rt::event_user(*m, 4);
        sprite_index = -1;
        visible = false;
        if (rt::GameObject* pic = picture()) pic->visible = true;
        h = 5;
        return;
    }
    countKill();
    if (others) {
        leaveReward(true);
        if (c) c->stage = 7;
        endAttack();
        for (int n = 1; n <= 3; ++n)
            if (obj_monster* m = monster_slot(n); m && m != this) rt::event_user(*m, 4);
    } else {
        victory(true);
        endAttack();
    }
    dust();
    leaveField();
}

void obj_monster::countKill() { global.kills += 1; }

void obj_monster::spare() {
    bool others = slots_left() > 1;
    int look = hurt_sprite;
    if (others) {
        if (slotNumber() == 1 && spared_sprite != -1) look = spared_sprite;
        leaveReward(false);
    } else {
        if (slotNumber() == 1 && name == "丝枷特" && genocide == 1) global.flag[7] = 3;
        victory(false);
    }
    create_spared(x, y, look);
    leaveField();
    int vaporized = snd("snd_vaporized");
    if (vaporized >= 0 && !rt::audio_is_playing(vaporized)) rt::audio_play_sound(vaporized, 10, false);
}

void obj_monster::leaveReward(bool killed) {
    size_t entry = size_t(slotNumber() - 1);
    global.goldreward[long(entry)] = my_gold;
    global.xpreward[long(entry)] = killed ? my_exp : 0;
}

// Adds up all three entries, so those of unused slots must be 0 beforehand. If slot 1 was spared
// with 12 gold and slot 2 is now killed with 10 gold and 20 exp, the text names 22 GOLD and 20
// EXP. The outcome follows the last monster alone.
void obj_monster::victory(bool killed) {
    leaveReward(killed);
    double gold = 0, exp = 0;
    for (long i = 0; i < 3; ++i) {
        gold += global.goldreward[i];
        exp += global.xpreward[i];
    }
    global.gold += gold;
    global.xp += exp;
    global.msc = 0;
    global.typer = 1;
    global.msg[0] = "* 你 获 胜 了 ^2!&* 你 获 得 了  " + string_num(gold) + " GOLD 和 " + string_num(exp) + " EXP 。";
    battle_writer(42, 245);
    if (obj_battlecontroller* c = the_controller()) {
        c->stage = 9;
        c->outcome = killed ? "won" : "spared";
    }
}

void obj_monster::dust() { create_vaporizer(x, y, hurt_sprite); }

void obj_monster::leaveField() {
    if (rt::GameObject* pic = picture()) pic->destroy();
    destroy();
}

void obj_monster::speak() {
    const MonsterRecord* r = record();
    if (r && r->onSpeak) {
        r->onSpeak(*this);
        return;
    }
    size_t n = 1;
    if (obj_heartchooser* heart = the_heart_chooser())
        if (heart->menuselect[1] == slotNumber()) n = size_t(std::clamp(heart->menuselect[2], 1.0, 6.0));
    global.msg[0] = msg_plain[n].empty() ? msg_plain[1] : msg_plain[n];
    say();
}

void obj_monster::say() {
    // The silence rule comes before the bubble is shown, so a silent monster does not leave an
    // empty bubble on the screen.
    if (global.msg[0] == "..." && triple_visible == 0) return;
    auto* bub = dynamic_cast<obj_bubble*>(bubble());
    if (!bub) return;
    bub->visible = true;
    global.msc = 0;
    global.typer = 2;
    double dx = 0, dy = 0;
    if (!writerAt(*bub, dx, dy)) return;
    auto* w = static_cast<OBJ_WRITER*>(battle_writer(bub->x + dx, bub->y + dy));
    w->index = slotNumber();
}

obj_bubble* obj_monster::createBubble(const BubbleLook& b) {
    return create_bubble(b.kind, b.absolute ? b.x : x + b.x, b.absolute ? b.y : y + b.y, b.mirrored);
}

bool obj_monster::writerAt(const obj_bubble& bubble, double& dx, double& dy) const {
    return bubble.writerOffset(dx, dy);
}

}  // namespace qm
