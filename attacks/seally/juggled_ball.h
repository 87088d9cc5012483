// Seally's third attack: one ball crosses the box from side to side; the
// soul keeps under it and bounces it off its head back up to about where
// it began. A ball that lands on the floor costs HP wherever the soul is.
#pragma once

#include "attacks/seally/balls.h"

namespace qm {

void atk_seally_3();

class obj_seally_ball3 : public seally_ball {
    RT_OBJECT(obj_seally_ball3, seally_ball)
public:
    static constexpr double offset = 36;  // the soul's head, from its centre
    double grav = 0.5;
    double jump_o = 0;  // the base bounce speed, worked out at the first bounce
    void fields(rt::Fields& f) override {
        seally_ball::fields(f);
        f("grav", grav)("jump_o", jump_o);
    }
    void onCreate() override;
    void onStep() override;

private:
    void bounce(double at, double head);
};

}  // namespace qm
