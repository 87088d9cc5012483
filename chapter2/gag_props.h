// The props of the killing route's gags, on both routes: the legs stuck in
// the snow of room_forest1 and the popcorn seller of room_circustent2 with
// his hurt pose, hidden until he is punched.
#pragma once

#include "runtime/object.h"

namespace qm {

// Frames 0-3 its idle wriggle, 4-7 the same poses kicked: kicked, it stops.
class obj_snowlegs : public rt::GameObject {
    RT_OBJECT(obj_snowlegs, rt::GameObject)
public:
    void onCreate() override;
    void onAlarm(int n) override;
};

class obj_popcpenguin : public rt::GameObject {
    RT_OBJECT(obj_popcpenguin, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
};

class obj_popcpenguin_hurt : public rt::GameObject {
    RT_OBJECT(obj_popcpenguin_hurt, rt::GameObject)
public:
    void onCreate() override;
};

}  // namespace qm
