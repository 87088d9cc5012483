// Varero's pentagons on the lines: one on each line runs to and fro, 1 px a
// frame faster after every turn at the box side.
#pragma once

#include "attacks/varero/shapes.h"

namespace qm {

void atk_varero_1();

class obj_varero_pentagon_1 : public VareroShape {
    RT_OBJECT(obj_varero_pentagon_1, par_attack_fake)
public:
    double add = 0;       // speed gained from turns
    double heading = 0;   // 0 right, 180 left
    void fields(rt::Fields& f) override { f("add", add)("heading", heading); }
    void onCreate() override;

protected:
    void move() override;
};

}  // namespace qm
