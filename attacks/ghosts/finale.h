// The three ghosts' finale, 600 frames in a tall box: again and again a cut
// is announced across the box, horizontal or vertical, and 45 frames later
// both panels beside its 22 px gap blast. Standing in a blast costs 1 HP
// every second frame, invincible or not. At the end the ghosts speak.
#pragma once

#include "runtime/object.h"
#include "runtime/types.h"

namespace qm {

class obj_zavovofinale : public rt::GameObject {
    RT_OBJECT(obj_zavovofinale, rt::GameObject)
public:
    static constexpr double horizontal = 1, vertical = 2;
    static constexpr double kGap = 22;
    double side = 0;    // 0 no cut, else horizontal or vertical
    double xx = 0;      // the gap, from the inner left or top edge
    double damage = 0;  // 1 while the blast lasts
    double alpha = 0;   // the blast's opacity
    double damage_meter = 0;  // frames spent in a dangerous blast
    void fields(rt::Fields& f) override {
        f("side", side)("xx", xx)("damage", damage)("alpha", alpha)("damage_meter", damage_meter);
    }

    void onCreate() override;
    void onAlarm(int n) override;
    void onStep() override;
    void onDraw() override;

    // The two panels of the cut shown now (empty boxes when none).
    std::pair<rt::Box, rt::Box> panels() const;

private:
    void announce();
    void blast();
    void fade();
    void finish();
};

}  // namespace qm
