// Attack 3: stars fall from the top of the box at random places, growing
// in, and shrink away near the bottom; one only hurts at full size. On the
// killing route they come thicker and in three colours.
#pragma once

#include "battle/bullets.h"

namespace qm {

class obj_hazardstar : public par_attack {
    RT_OBJECT(obj_hazardstar, par_attack)
public:
    bool fadingOut = false;
    void fields(rt::Fields& f) override { f("fadingOut", fadingOut); }
    void onCreate() override;
    void onStep() override;
};

class obj_hazardstars_dispencer : public par_attack_fake {
    RT_OBJECT(obj_hazardstars_dispencer, par_attack_fake)
public:
    void onCreate() override;
    void onAlarm(int n) override;

private:
    void drop();
};

}  // namespace qm
