// The sad mushroom's attack: tears fall from the box top, one every 20
// frames, 1 + 2 x its `tears` of them; the turn lasts 2 s more for each
// tear it has been made to shed.
#pragma once

#include "attacks/mines/dropper.h"

namespace qm {

void atk_sadshroom();
// The slot's `tears`, kept to 0..3: the turn lengths cover no other count.
int sadshroom_tears();

// 1 + 2 x the slot's tears.
class obj_tears_dispencer : public CountedDropper {
    RT_OBJECT(obj_tears_dispencer, par_attack_fake)
public:
    void onCreate() override;

private:
    void drop() override;
};

// Hurts through its group and is removed by the hit.
class obj_sad_tear : public par_attack {
    RT_OBJECT(obj_sad_tear, par_attack)
public:
    void onCreate() override;
    void onStep() override;
};

}  // namespace qm
