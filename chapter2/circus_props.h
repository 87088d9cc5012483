// The circus's small props with a little life of their own: the wardrobe
// that opens while the player examines it, the red balloon, the two ghosts
// of the arcade tent and the dancing machine the tired ghost rests by.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_wardbrobe : public rt::GameObject {
    RT_OBJECT(obj_wardbrobe, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
};

class obj_baloon_red : public rt::GameObject {
    RT_OBJECT(obj_baloon_red, rt::GameObject)
public:
    void onCreate() override;
};

class obj_ghostgirl : public rt::GameObject {
    RT_OBJECT(obj_ghostgirl, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override { image_speed = 0.3; }
};

// Drawn just in front of the dancing machine.
class obj_sleepyghost : public rt::GameObject {
    RT_OBJECT(obj_sleepyghost, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
};

// Its frame is the slot machine's to read: the first frame lights one beat
// in five, so a spin is lucky one time in five and the game is even.
class obj_dancingmachine : public rt::GameObject {
    RT_OBJECT(obj_dancingmachine, rt::GameObject)
public:
    static constexpr int kBeat = 6, kBeats = 5;
    void onCreate() override;
    void onStep() override;
};

}  // namespace qm
