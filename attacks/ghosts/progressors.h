// The acting progressors of the two ghost battles: invisible keepers of the
// battle's story count `act`, asked by the controller for each monsters'
// turn (user event 1). Attacks 1 to 9 run once each in order, then one of
// 2 to 9 at random.
//   The circus battle (比利 and 特雷弗) is won by persuading: the second ACT
//   option on either ghost (user event 0) moves `act` on, and the tenth
//   persuasion fades out to the circus stage.
//   The three ghosts' battle counts every FIGHT after the first; at 12 and
//   13 the last attack runs again, at 14 the finale, at 15 the farewell.
#pragma once

#include <string>

#include "runtime/object.h"

namespace qm {

class ghost_progressor : public rt::GameObject {
    RT_OBJECT(ghost_progressor, rt::GameObject)
public:
    double act = 0;
    double attack_num = 0;  // the attack run last
    double attack_max = 9;
    double attack_fin = 0;  // 1 once the random phase has begun
    std::string atk;        // the script of this turn
    void fields(rt::Fields& f) override {
        f("act", act)("attack_num", attack_num)("attack_max", attack_max)("attack_fin", attack_fin)("atk", atk);
    }

    void onCreate() override;
    void onUserEvent(int n) override;
    // Polls until the last text has closed, then fades out to the circus stage.
    void onAlarm(int n) override;

protected:
    virtual std::string prefix() const = 0;
    virtual void chooseAttack();
    void nextInOrder();

private:
    void runAttack();
};

class obj_rurazevudude_actingprogressor : public ghost_progressor {
    RT_OBJECT(obj_rurazevudude_actingprogressor, ghost_progressor)
public:
    void onUserEvent(int n) override;

protected:
    std::string prefix() const override { return "atk_rurazevudude_"; }

private:
    void persuade();
};

class obj_zavovo_actingprogressor : public ghost_progressor {
    RT_OBJECT(obj_zavovo_actingprogressor, ghost_progressor)
public:
    // The FIGHT detector: 2 before any FIGHT, 3 while the first one's aim
    // lasts, 0 armed, 1 while a counted FIGHT's aim lasts.
    double changed = 2;
    void fields(rt::Fields& f) override {
        ghost_progressor::fields(f);
        f("changed", changed);
    }
    void onStep() override;

protected:
    std::string prefix() const override { return "atk_zavovo_"; }
    void chooseAttack() override;
};

}  // namespace qm
