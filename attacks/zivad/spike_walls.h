// Zivad's spike-wall cage: a platform slides to and fro across the box with
// a cage of spike walls drawn on it; the soul rides it, drifting left, and is
// thrown back to the cage's middle when it touches a wall.
#pragma once

#include "battle/bullets.h"

namespace qm {

void atk_zivad_2();

class obj_zivad_spikeplatform : public par_attack_fake {
    RT_OBJECT(obj_zivad_spikeplatform, par_attack_fake)
public:
    void onCreate() override;
    void onStep() override;
};

// Tested at its own place, which runs ahead of the cage it is drawn as.
class obj_zivad_spikewalls : public par_attack_fake {
    RT_OBJECT(obj_zivad_spikewalls, par_attack_fake)
public:
    int platform = rt::noone;  // the platform of this turn, by id
    void fields(rt::Fields& f) override { f("platform", platform); }
    void onCreate() override;
    void onStep() override;
    void onDraw() override;

private:
    obj_zivad_spikeplatform* ride() const;
};

}  // namespace qm
