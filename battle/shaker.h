// The view shakes. obj_shaker comes with every hit on the soul: it swings
// the view's picture a few pixels left and right for a few frames and puts
// it back; while one shakes, a second one is not started. obj_shaker1
// rumbles it left and right until its room ends (the office door).
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_shaker : public rt::GameObject {
    RT_OBJECT(obj_shaker, rt::GameObject)
public:
    double xx = 0, yy = 0;     // the picture's resting place on the screen
    double shake_speed = 5;    // the swing in pixels
    double h = 1;              // swings back to the right still to come
    void fields(rt::Fields& f) override { f("xx", xx)("yy", yy)("shake_speed", shake_speed)("h", h); }
    void onCreate() override;
    void onAlarm(int n) override;
    void onDestroy() override;
    void onRoomEnd() override;

private:
    bool shaking_ = false;
};

class obj_shaker1 : public rt::GameObject {
    RT_OBJECT(obj_shaker1, rt::GameObject)
public:
    double xx = 0, yy = 0, shake_speed = 5;
    void fields(rt::Fields& f) override { f("xx", xx)("yy", yy)("shake_speed", shake_speed); }
    void onCreate() override;
    void onAlarm(int n) override;
    void onRoomEnd() override;
};

}  // namespace qm
