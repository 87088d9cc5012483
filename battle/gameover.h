// The game over in room_gameover: the heart stands where the soul was when
// the HP ran out, breaks (frame 20), bursts into six shards (60), the
// game-over picture and song fade in (110), two lines of encouragement are
// typed (190), and the first confirm after they are closed fades out and
// reloads the last save 60 frames later.
#pragma once

#include <string>

#include "runtime/object.h"

namespace qm {

class obj_heartdefeated : public rt::GameObject {
    RT_OBJECT(obj_heartdefeated, rt::GameObject)
public:
    double dingus = 0;      // 0 playing, 1 the lines are shown, 2 fading out
    double currentvol = 1;
    void fields(rt::Fields& f) override { f("dingus", dingus)("currentvol", currentvol); }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onUserEvent(int n) override;

    // The game-over song of the route.
    static int song();
};

class obj_heartshard : public rt::GameObject {
    RT_OBJECT(obj_heartshard, rt::GameObject)
public:
    void onCreate() override;
    void onOutsideRoom() override;
};

class obj_gameoverbg : public rt::GameObject {
    RT_OBJECT(obj_gameoverbg, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
};

}  // namespace qm
