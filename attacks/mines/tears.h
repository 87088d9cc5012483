// The sad mushroom's attack: tears fall from the box top, one every 20
// frames, 1 + 2 x its `tears` of them; the turn lasts 2 s more for each
// tear it has been made to shed.
#pragma once

#include "battle/bullets.h"

namespace qm {

void atk_sadshroom();
// The slot's `tears`, kept to 0..3: the turn lengths cover no other count.
int sadshroom_tears();

class obj_tears_dispencer : public par_attack_fake {
    RT_OBJECT(obj_tears_dispencer, par_attack_fake)
public:
    double act = 0, actm = 1;  // tears dropped, tears to drop
    void fields(rt::Fields& f) override { f("act", act)("actm", actm); }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
};

// Hurts through its group and is removed by the hit.
class obj_sad_tear : public par_attack {
    RT_OBJECT(obj_sad_tear, par_attack)
public:
    void onCreate() override;
    void onStep() override;
};

}  // namespace qm
