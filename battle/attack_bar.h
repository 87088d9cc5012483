// The player's attack: obj_attackbar (the bar), obj_aim (the line that
// sweeps across it at 10 px a frame and, on Z, works out the damage),
// obj_attack (the slash on the target) and obj_dmg (the number and the
// health bar, which also takes the damage off the target's HP). A press
// while the aim's x is from 294 to 351 is a hit: six positions, six frames.
#pragma once

#include <string>

#include "runtime/object.h"

namespace qm {

class obj_monster;

class obj_attackbar : public rt::GameObject {
    RT_OBJECT(obj_attackbar, rt::GameObject)
public:
    std::string fade = "in";  // "in", "" shown, "out" leaving
    void fields(rt::Fields& f) override { f("fade", fade); }
    void onCreate() override;
    void onStep() override;
};

class obj_aim : public rt::GameObject {
    RT_OBJECT(obj_aim, rt::GameObject)
public:
    double dmg = 0;
    void fields(rt::Fields& f) override { f("dmg", dmg); }
    void onCreate() override;
    void onStep() override;

protected:
    void strike(obj_monster& target);
    // The slash over the target at (x, y).
    virtual void slash(double x, double y);
};

class obj_attack : public rt::GameObject {
    RT_OBJECT(obj_attack, rt::GameObject)
public:
    void onCreate() override;
    void onAnimationEnd() override;

protected:
    // Where the damage number starts: half the target's origin above its y, less 40.
    virtual double numberY(const obj_monster& target) const;
};

class obj_dmg : public rt::GameObject {
    RT_OBJECT(obj_dmg, rt::GameObject)
public:
    std::string dmg;        // the rounded damage as text, or "MISS"
    double amount = 0;      // the rounded damage
    int monster = rt::noone;
    double hp = 0, hpm = 0, hpn = 0;
    double xx = 0, yy = 0;
    void fields(rt::Fields& f) override {
        f("dmg", dmg)("amount", amount)("monster", monster)("hp", hp)("hpm", hpm)("hpn", hpn)("xx", xx)("yy", yy);
    }
    void onStep() override;
    void onDraw() override;
    // Takes the damage of the aim off the target and starts the number's hop.
    void start(obj_monster& target, double damage);

private:
    double barLeft_ = 0, barWidth_ = 0;
};

// The target of the player's attack: the slot that the menu heart chose.
obj_monster* attack_target();

// The damage of a hit on `target` at the player's level: the full hit when
// it finishes the monster, else a roll of 20 to 28 (+3 a level), both times
// (1 - DF / 999).
double hit_damage(const obj_monster& target);

}  // namespace qm
