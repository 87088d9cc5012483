// Zivad's spike-wall cage: a platform slides to and fro across the box with
// a cage of spike walls drawn on it; the soul rides it, drifting left, and is
// thrown back to the cage's middle when it touches a wall. Its older,
// upside-down twin hangs the cage under the platform.
#pragma once

#include "battle/bullets.h"
#include "runtime/engine.h"

namespace qm {

void atk_zivad_2();
// The upside-down cage; the boss's choice never picks it.
void atk_zivad_4();

// Slides `o` `speed` px a frame its way across the box, turning it when one
// of its sides meets the box's edges.
void slide_across_box(rt::GameObject& o, double speed);

// The walls of a cage, which know the platform of their turn.
class SpikeCage : public par_attack_fake {
public:
    int platform = rt::noone;  // the platform of this turn, by id
    void fields(rt::Fields& f) override { f("platform", platform); }

protected:
    template <class Platform>
    Platform* ride() const {
        return dynamic_cast<Platform*>(rt::engine().find(platform));
    }
};

class obj_zivad_spikeplatform : public par_attack_fake {
    RT_OBJECT(obj_zivad_spikeplatform, par_attack_fake)
public:
    void onCreate() override;
    void onStep() override;
};

// Tested at its own place, which runs ahead of the cage it is drawn as.
class obj_zivad_spikewalls : public SpikeCage {
    RT_OBJECT(obj_zivad_spikewalls, par_attack_fake)
public:
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

class obj_zivad_spikeplatform_2 : public par_attack_fake {
    RT_OBJECT(obj_zivad_spikeplatform_2, par_attack_fake)
public:
    void onCreate() override;
    void onStep() override;
};

// Slides on its own, against the platform at first, and is drawn where it
// is tested.
class obj_zivad_spikewalls_2 : public SpikeCage {
    RT_OBJECT(obj_zivad_spikewalls_2, par_attack_fake)
public:
    void onCreate() override;
    void onStep() override;
};

}  // namespace qm
