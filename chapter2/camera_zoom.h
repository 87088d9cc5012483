// A zoom of the view on one point (the object's place) to double size in
// 11 frames, and back to the view it started from once `turn` is 1.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_camerazoom : public rt::GameObject {
    RT_OBJECT(obj_camerazoom, rt::GameObject)
public:
    double wd = 320, ht = 240, my_wd = 320, my_ht = 240, target_wd = 160, target_ht = 120;
    double speed_wd = 0, speed_ht = 0, xx = 0, yy = 0, target_x = 0, target_y = 0, sp_x = 0, sp_y = 0;
    double turn = 0;  // 0 zooming in, 1 zooming out
    double speed_mul = 1;
    void onCreate() override;
    void onStep() override;
    void fields(rt::Fields& f) override;
};

}  // namespace qm
