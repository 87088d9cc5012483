// 吹风兵's attack: a spear slides along the top of the box and thrusts down;
// the soul, moving left and right with its shield up, must stand under it to
// catch the thrust before it reaches the floor.
#pragma once

#include "battle/bullets.h"

namespace qm {

void atk_windup_soldier();

// `at`: 0 sliding, 1 pausing, 2 thrusting, 3 at the floor, 4 pulling back,
// 5 waiting to slide again.
class obj_wusoldier_spear : public par_attack_fake {
    RT_OBJECT(obj_wusoldier_spear, par_attack_fake)
public:
    double x1 = 0, y1 = 0;  // target x, and target y of its top
    double spd = 5, at = 0;
    void fields(rt::Fields& f) override { f("x1", x1)("y1", y1)("spd", spd)("at", at); }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;

private:
    void newTarget();
    void thrust();
};

}  // namespace qm
