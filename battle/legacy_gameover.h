// Older ends of a battle that no battle of the game reaches: an earlier
// game-over object, a game ender with a taunt, and an earlier dust grain.
#pragma once

#include "runtime/object.h"

namespace qm {

// The earlier game over: its background at the soul's last place, then on
// its first step a reload of the save (or, with `unpersist`, a return to
// global.currentroom).
class obj_gameover : public rt::GameObject {
    RT_OBJECT(obj_gameover, rt::GameObject)
public:
    double unpersist = 0;
    void fields(rt::Fields& f) override { f("unpersist", unpersist); }
    void onCreate() override;
    void onStep() override;

private:
    bool done_ = false;
};

// A taunt 30 frames in, in a frameless box; the game ends once it closes.
class obj_gameender : public rt::GameObject {
    RT_OBJECT(obj_gameender, rt::GameObject)
public:
    double said = 0;
    void fields(rt::Fields& f) override { f("said", said); }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
};

// An earlier dust grain: only over a dust cloud, drifting up on one of three
// fixed paths as it fades.
class obj_vapor : public rt::GameObject {
    RT_OBJECT(obj_vapor, rt::GameObject)
public:
    double drift = 0;  // -1 up and left, 0 straight up, 1 up and right
    void fields(rt::Fields& f) override { f("drift", drift); }
    void onCreate() override;
    void onStep() override;
};

}  // namespace qm
