// At Vuz's house: Kestrin tells her father of her friend and their case;
// he forbids it and slaps her. Then the credits.
#pragma once

#include "chapter2/interlude.h"

namespace qm {

class obj_rayshouse : public Interlude {
    RT_OBJECT(obj_rayshouse, Interlude)
public:
    void onCreate() override;

protected:
    void runAct(int k) override;
    int nextRoom() const override;
    double lastAct() const override { return 7; }
};

}  // namespace qm
