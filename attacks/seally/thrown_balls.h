// Seally's first attack: four balls come at the still soul from the four
// sides, the nearest first; the shield turned toward one throws it back up
// to where it came from, to fall again; one that gets past hits once and
// flies on.
#pragma once

#include "attacks/seally/balls.h"

namespace qm {

void atk_seally_1();

class obj_seally_ball1 : public seally_ball {
    RT_OBJECT(obj_seally_ball1, seally_ball)
public:
    double x_new = 0;
    double grav = 0.25;     // the pull toward the soul
    double grav_dir = 0;
    double noact = 0;       // 1 once it has hit: from then on it only flies
    void fields(rt::Fields& f) override {
        seally_ball::fields(f);
        f("x_new", x_new)("grav", grav)("grav_dir", grav_dir)("noact", noact);
    }
    void onCreate() override;
    void onStep() override;

private:
    void catchLine();
};

}  // namespace qm
