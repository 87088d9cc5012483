// The way into a battle. A trigger stores the battle key and the way back
// in the globals, freezes the player and raises obj_battlewarning, the "!"
// over the player's head (18 frames); obj_battletransition flashes the
// screen black three times with the small heart on it, then
// obj_battlefall drops the heart to the lower left corner of the view and,
// 35 frames later, the game goes to room_battle: 70 frames from the trigger.
// fight(key) starts at the transition: 52 frames to room_battle.
#pragma once

#include <string>

#include "runtime/object.h"

namespace qm {

// Starts the battle `key` without the warning; the caller has frozen the
// player already.
void fight(const std::string& key);

// The warning form of the entry protocol, as every trigger runs it.
void start_battle_with_warning(const std::string& key);

// The player object (par_player) that the entry reads its position from;
// null when the room holds none.
rt::GameObject* entry_player();

class obj_battlewarning : public rt::GameObject {
    RT_OBJECT(obj_battlewarning, rt::GameObject)
public:
    void onCreate() override;
    void onAnimationEnd() override;
    void onAlarm(int n) override;
};

// The same "!" with no battle after it. obj_falsewarning pauses the sounds,
// obj_falsewarning2 does not. Setting xfirst and yfirst moves it there.
class obj_falsewarning : public rt::GameObject {
    RT_OBJECT(obj_falsewarning, rt::GameObject)
public:
    double xfirst = 0, yfirst = 0;
    void fields(rt::Fields& f) override { f("xfirst", xfirst)("yfirst", yfirst); }
    void onCreate() override;
    void onStep() override;
    void onAnimationEnd() override;
    void onAlarm(int n) override;

protected:
    virtual bool pausesSounds() const { return true; }
};

class obj_falsewarning2 : public obj_falsewarning {
    RT_OBJECT(obj_falsewarning2, obj_falsewarning)
protected:
    bool pausesSounds() const override { return false; }
};

class obj_battletransition : public rt::GameObject {
    RT_OBJECT(obj_battletransition, rt::GameObject)
public:
    double screenoff = 1;  // 0 the room shows, 1 black with the small heart, 2 black
    double step = 0;       // flashes done after the first
    void fields(rt::Fields& f) override { f("screenoff", screenoff)("step", step); }
    void onCreate() override;
    void onAlarm(int n) override;
    void onDraw() override;
};

class obj_battlefall : public rt::GameObject {
    RT_OBJECT(obj_battlefall, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
};

}  // namespace qm
