// The monster slots obj_monster1 to obj_monster3 (MonsterSlot). A slot holds
// one monster of the battle; its number orders the target list, the
// speakers and every loop over the slots. A slot that is killed or spared
// destroys itself, so a slot's existence is how the battle knows who is
// left. Its behaviour is a set of user events:
//    0 set-up (by the monster's name, battle/roster*.cpp)
//    1 hurt pose      2 hit result     3 spared       4 speak
//   10 ACT chosen    11 new greeting
// and three alarms: 0 and 1 shake it, 2 raises the hit result.
#pragma once

#include <array>
#include <string>

#include "dialogue/links.h"
#include "runtime/object.h"

namespace qm {

struct BubbleLook;
struct MonsterRecord;
class obj_bubble;

class obj_monster : public rt::GameObject, public MonsterSlotLink {
    RT_OBJECT(obj_monster, rt::GameObject)
public:
    static constexpr int kPages = 99;

    std::string name;
    double hp = 0, hpm = 0, def = 0, atk = 0, boss = 0;
    double tospare = 0, act_tospare = -1, times = 1, spared = 0;
    double triple_visible = 1;
    double act = 0;
    std::array<std::string, 7> act_option;  // 1..6; "" = no option in that cell
    std::array<std::string, 7> msg_act;     // "MULTI" = the pages of multi_act
    std::array<std::array<std::string, kPages>, 7> multi_act;
    std::array<std::string, 7> msg_plain;   // the plain bubble lines, 1..6
    double atk1 = 0, atk2 = 0, atk3 = 0;    // attack script numbers
    double choicer = 450;
    int anim_object = rt::noone;  // the monster's animated picture
    int textbox = rt::noone;      // its speech bubble
    int hurt_sprite = -1, spared_sprite = -1;
    double my_gold = 0, my_exp = 0;
    double xx = 0, h = 5;
    double hp_p = 20;
    double genocide = 0, neutral = 0, pacifist = 0;
    // Fields of single monsters that their attacks and greetings read.
    double tears = 0, attack_speed = 1, 颠倒的 = 0, putsnow = 0, purple = 0;
    void fields(rt::Fields& f) override {
        f("name", name)("hp", hp)("hpm", hpm)("def", def)("atk", atk)("boss", boss)("tospare", tospare);
        f("act_tospare", act_tospare)("times", times)("spared", spared)("triple_visible", triple_visible);
        f("act", act)("act_option", act_option)("msg_act", msg_act)("multi_act", multi_act)("msg_plain", msg_plain);
        f("atk1", atk1)("atk2", atk2)("atk3", atk3)("choicer", choicer)("anim_object", anim_object);
        f("textbox", textbox)("hurt_sprite", hurt_sprite)("spared_sprite", spared_sprite)("my_gold", my_gold);
        f("my_exp", my_exp)("xx", xx)("h", h)("hp_p", hp_p)("genocide", genocide)("neutral", neutral);
        f("pacifist", pacifist)("tears", tears)("attack_speed", attack_speed)("颠倒的", 颠倒的)("putsnow", putsnow);
        f("purple", purple);
    }

    void onCreate() override;
    void onAlarm(int n) override;
    void onUserEvent(int n) override;
    double linkTospare() const override { return tospare; }

    virtual int slotNumber() const = 0;
    rt::GameObject* picture() const;
    rt::GameObject* bubble() const;
    virtual const MonsterRecord* record() const;

    // The damage one perfect hit would deal, and whether it would finish
    // the monster.
    double perfectHit() const;
    bool finishable() const;

    // Opens this slot's speech with the pages already in global.msg; the
    // silence rule of triple_visible applies to a first page "...".
    void say();

protected:
    void setUp();
    // What every hit pays before its result, and the count of a kill.
    virtual void payHit() {}
    virtual void countKill();
    virtual obj_bubble* createBubble(const BubbleLook& look);
    // Where the slot's writer starts on its bubble.
    virtual bool writerAt(const obj_bubble& bubble, double& dx, double& dy) const;

private:
    void hurtPose();
    void hitResult();
    void bossTracking();
    void spare();
    void speak();
    void victory(bool killed);
    void leaveReward(bool killed);
    void leaveField();
    void dust();
};

class obj_monster1 : public obj_monster {
    RT_OBJECT(obj_monster1, obj_monster)
public:
    int slotNumber() const override { return 1; }
};

class obj_monster2 : public obj_monster {
    RT_OBJECT(obj_monster2, obj_monster)
public:
    int slotNumber() const override { return 2; }
    void onCreate() override;
};

class obj_monster3 : public obj_monster {
    RT_OBJECT(obj_monster3, obj_monster)
public:
    int slotNumber() const override { return 3; }
    void onCreate() override;
};

// Slot n (1 to 3) while it is on the field, else null: the first monster
// whose slot number is n.
obj_monster* monster_slot(int n);
// The first slot on the field (1, else 2, else 3).
obj_monster* first_slot();
int slots_left();

}  // namespace qm
