// Seally's second attack: a stream of balls bounces in from the right and
// out at the left, one every 30 to 60 frames; the soul dodges left and
// right beneath them.
#pragma once

#include <string>

#include "attacks/seally/balls.h"

namespace qm {

void atk_seally_2();

class obj_seally_ball2 : public seally_ball {
    RT_OBJECT(obj_seally_ball2, seally_ball)
public:
    double grav = 0.5;
    double jump_o = 10;       // the base bounce speed
    std::string fade = "in";  // "in" or "out"
    double candie = 0;        // 1 once it has sent its successor
    void fields(rt::Fields& f) override {
        seally_ball::fields(f);
        f("grav", grav)("jump_o", jump_o)("fade", fade)("candie", candie);
    }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
};

}  // namespace qm
