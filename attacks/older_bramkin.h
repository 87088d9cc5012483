// The older Bramkin lesson, from before the spear tutorial; no battle of the
// game reaches it. Pellets that only pretend to hurt, a load that "restores"
// the HP, a pellet that freezes the soul, a green pellet that heals, and the
// way back to room_area1_2.
#pragma once

#include "battle/bullets.h"
#include "runtime/object.h"

namespace qm {

void atk_bramkin_immediate();
void atk_bramkin_load();
void atk_bramkin_getback();

// Where the older lesson's attacks are numbered for a slot's atk1..atk3.
constexpr double kAtkBramkinGetback = 901, kScrBramkintutSetup = 902;
constexpr double kAtkBramkinImmediate = 904, kAtkBramkinLoad = 905;

class obj_bramkinbattle : public rt::GameObject {
    RT_OBJECT(obj_bramkinbattle, rt::GameObject)
public:
    void onCreate() override;
};

// Runs a curve, leaving fake pellets; after 61 frames sends them all at the soul.
class obj_radialfakegen : public rt::GameObject {
    RT_OBJECT(obj_radialfakegen, rt::GameObject)
public:
    double frames = 0;
    void fields(rt::Fields& f) override { f("frames", frames); }
    void onCreate() override;
    void onStep() override;

protected:
    virtual double pace() const { return 11; }
    virtual double turn() const { return 6; }
    virtual bool sends() const { return true; }  // with the chugging sound
};

// A faster, tighter, silent curve whose pellets are never sent.
class obj_radialfakegenx : public obj_radialfakegen {
    RT_OBJECT(obj_radialfakegenx, obj_radialfakegen)
protected:
    double pace() const override { return 12; }
    double turn() const override { return 12; }
    bool sends() const override { return false; }
};

class obj_fakepellet : public par_attack_fake {
    RT_OBJECT(obj_fakepellet, par_attack_fake)
public:
    double sent = 0, tx = 0, ty = 0;
    void fields(rt::Fields& f) override { f("sent", sent)("tx", tx)("ty", ty); }
    void onCreate() override;
    void onStep() override;
    void send();
};

class obj_bramkin_bulletspawner : public rt::GameObject {
    RT_OBJECT(obj_bramkin_bulletspawner, rt::GameObject)
public:
    double counter = 0;
    void fields(rt::Fields& f) override { f("counter", counter); }
    void onStep() override;
};

class obj_bramkin_pelletcircle : public par_attack {
    RT_OBJECT(obj_bramkin_pelletcircle, par_attack)
public:
    void onCreate() override;
};

// Lays global.bulletvariable[0] bullets on a polygon of side
// global.bulletvariable[1]; bulletvariable[2] picks their kind.
class obj_rotategen : public rt::GameObject {
    RT_OBJECT(obj_rotategen, rt::GameObject)
public:
    void onCreate() override;
};

class obj_easypellet : public par_attack_fake {
    RT_OBJECT(obj_easypellet, par_attack_fake)
public:
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
};

class obj_bramkinload_quick : public rt::GameObject {
    RT_OBJECT(obj_bramkinload_quick, rt::GameObject)
public:
    double shown = 0;  // the load line is on the screen
    void fields(rt::Fields& f) override { f("shown", shown); }
    void onCreate() override;
    void onAlarm(int n) override;
    void onDraw() override;
};

class obj_bramkin_pellet : public par_attack_fake {
    RT_OBJECT(obj_bramkin_pellet, par_attack_fake)
public:
    void onCreate() override;
    void onStep() override;
};

}  // namespace qm
