// Attack 8: the walls close in on a strip 50 px above the home floor, then
// wander together 1 px a frame, turning at random every 10 frames, until
// one of them has come back to its edge of the box.
#pragma once

#include "battle/bullets.h"

namespace qm {

class obj_hazardslides_shift : public par_attack_fake {
    RT_OBJECT(obj_hazardslides_shift, par_attack_fake)
public:
    double start = 0;  // 0 waiting, 1 counting down, 2 shifting
    void fields(rt::Fields& f) override { f("start", start); }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
};

}  // namespace qm
