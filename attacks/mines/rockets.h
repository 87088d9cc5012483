// 小刺头's attack: the soul stands still in a small box and turns its shield
// toward rockets thrown from the four sides.
#pragma once

#include "battle/bullets.h"

namespace qm {

void atk_gary();

class obj_rockets_dispencer : public par_attack_fake {
    RT_OBJECT(obj_rockets_dispencer, par_attack_fake)
public:
    double act = 0;  // the side of the next rocket, 0 to 3
    void fields(rt::Fields& f) override { f("act", act); }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;

private:
    void pickNext();
};

class obj_gary_rocket : public par_attack_fake {
    RT_OBJECT(obj_gary_rocket, par_attack_fake)
public:
    double spd = 7;
    double blockdir = 0;  // the shield direction that blocks it
    void fields(rt::Fields& f) override { f("spd", spd)("blockdir", blockdir); }
    void onCreate() override;
    void onStep() override;
};

}  // namespace qm
