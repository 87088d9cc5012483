// The plain attacks: until a monster's own attack is built, its turn is a
// plain one of its kind. The box takes the attack's shape, the soul its
// mode and start, and a dispenser sends bullets that suit the mode for the
// attack's length, after which the controller's timer ends the turn:
//   shield modes (1, 1.4, 1.5, 1.6): shots from the sides the shield can
//     face, each blocked by a facing shield or costing 4 HP at 46 px;
//   moving modes: bullets across the box that hurt by touch (par_attack).
#pragma once

#include "battle/bullets.h"

namespace qm {

struct PlainAttack {
    double x1n = 30, y1n = 390, htn = 140;
    double mode = 1;
    double soulDx = 0, soulDy = 0;  // the soul's start, from the box's middle
    double nextdir = 90;
    double seconds = 5;             // the turn's length
    double every = 20;              // frames between bullets
    double speed = 4;
    bool orange = false;            // slides the heat meter in
};

// Runs a plain attack: box, soul, soul mode, dispenser and turn timer.
void plain_attack(const PlainAttack& a);

// Sends the bullets of a plain attack; removes itself once the monsters'
// turn is over.
class obj_plaindispenser : public par_attack_fake {
    RT_OBJECT(obj_plaindispenser, par_attack_fake)
public:
    PlainAttack attack;
    void fields(rt::Fields& f) override {
        f("x1n", attack.x1n)("y1n", attack.y1n)("htn", attack.htn)("mode", attack.mode)("soulDx", attack.soulDx);
        f("soulDy", attack.soulDy)("nextdir", attack.nextdir)("seconds", attack.seconds)("every", attack.every);
        f("speed", attack.speed)("orange", attack.orange);
    }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;

private:
    void fire();
};

// A bullet that hurts by touch and leaves with the turn.
class obj_plainbullet : public par_attack {
    RT_OBJECT(obj_plainbullet, par_attack)
public:
    void onCreate() override;
    void onStep() override;
};

// A shot aimed at the soul that a facing shield blocks.
class obj_plainshot : public par_attack_fake {
    RT_OBJECT(obj_plainshot, par_attack_fake)
public:
    double travel = 0;  // its direction of flight
    void fields(rt::Fields& f) override { f("travel", travel); }
    void onCreate() override;
    void onStep() override;
};

}  // namespace qm
