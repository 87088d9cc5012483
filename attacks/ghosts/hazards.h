// What the orange soul's hazards share: the turn's set-up, the box's inner
// edges as the hazards read them each frame, the tints, and the hurting
// area of the three ghosts' attacks 4 and 6.
#pragma once

#include "runtime/object.h"
#include "runtime/types.h"

namespace qm {

constexpr rt::Color kPurple = 8388736, kRed = 255, kAqua = 16776960;

// The box targets, the soul mode 3 with the heat meter in, and the turn's
// timer; the three ghosts' version starts with 2 s of invincibility.
void orange_turn(bool three, double x1n, double y1n = 390, double htn = 140, int frames = 150);

// The box targets, 4 px inside (the hazards' edges).
struct InnerBox {
    double left = 224, right = 416, top = 254, bottom = 386;
};
InnerBox inner_box();

// Hurts 1 to 3 HP while the soul overlaps it; still.
class obj_hazardarea : public rt::GameObject {
    RT_OBJECT(obj_hazardarea, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
};

// Makes the area at the inner top-left corner with its picture.
void hazard_area(const char* sprite);

}  // namespace qm
