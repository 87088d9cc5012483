// Varero's big pentagon: it enters the box from the left and bounces
// diagonally inside it, across all three lines. Two attacks use it, in boxes
// of two widths.
#pragma once

#include "attacks/varero/shapes.h"

namespace qm {

void atk_varero_2();
void atk_varero_3();

class obj_varero_bigpentagon : public VareroShape {
    RT_OBJECT(obj_varero_bigpentagon, par_attack_fake)
public:
    double side = 1, ceiling = 1;  // 1 right / down, -1 left / up
    void fields(rt::Fields& f) override { f("side", side)("ceiling", ceiling); }
    void onCreate() override;

protected:
    void move() override;
};

}  // namespace qm
