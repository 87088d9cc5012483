// What Seally's three balls share: they spin, they hurt by touch like any
// bullet but are never removed by it, and each has its own hit test that
// costs 4 HP (user event 0).
#pragma once

#include "battle/bullets.h"

namespace qm {

class seally_ball : public par_attack {
    RT_OBJECT(seally_ball, par_attack)
public:
    double y_new = 0;
    double jump = 0;  // the speed of the current bounce or throw back
    void fields(rt::Fields& f) override { f("y_new", y_new)("jump", jump); }

    bool removedOnHit() const override { return false; }
    // User event 0: 4 HP, when the ball is fully opaque and the soul not
    // invincible.
    void onUserEvent(int n) override;

protected:
    void look(const char* sprite);
    void spin() { image_angle += 3; }
};

// The smallest multiple of `step` whose running sum step + 2 step + ...
// covers `distance`.
double throw_speed(double step, double distance);

}  // namespace qm
