// Varero, the mines' guardian, in the rooms where he meets the player
// before the finale: he stands at his home point, walks north to y 70 when
// a scene sends him, and on his scooter drives small loops around home.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_varero_1 : public rt::GameObject {
    RT_OBJECT(obj_varero_1, rt::GameObject)
public:
    double xx = 0, yy = 0;  // home: where he was placed
    double walkround = 0;   // 1: he circles his home on the scooter

    void onCreate() override;
    void fields(rt::Fields& f) override { f("xx", xx)("yy", yy)("walkround", walkround); }
    void onStep() override;

private:
    void driveRound();
};

// The first Varero of the room, null when none is left.
obj_varero_1* varero();

}  // namespace qm
