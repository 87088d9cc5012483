// What the tears' and the bombs' dispensers share: a counted number of
// drops, the first after a delay of its own and then one every 20 frames;
// the dispenser leaves with its turn.
#pragma once

#include "battle/bullets.h"

namespace qm {

class CountedDropper : public par_attack_fake {
public:
    double act = 0, actm = 1;  // dropped so far, to drop
    void fields(rt::Fields& f) override { f("act", act)("actm", actm); }
    void onStep() override;
    void onAlarm(int n) override;

protected:
    // Hidden, the first drop `first` frames from now.
    void startDrops(int first);
    virtual void drop() = 0;
};

}  // namespace qm
