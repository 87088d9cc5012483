// Ladders and the elevator door: exits the player uses by facing them and
// pressing Confirm. In the ladder rooms of the deep mines a climbing figure
// stands in for the player while the screen goes black. The in-room ladder
// obj_ladder_stairs joins two places of one room instead.
#pragma once

#include <string>
#include <string_view>

#include "overworld/solids.h"
#include "runtime/object.h"

namespace qm {

// A room-changing ladder. An area: fields index, width and height.
class obj_ladders : public rt::GameObject {
    RT_OBJECT(obj_ladders, rt::GameObject)
public:
    std::string index = "A";
    double fademusic = 0;
    int mfadeout = -1, mfadein = -1;
    double ontop = 0;  // set when used: 1 when the player stood above the ladder
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;
    void onUserEvent(int n) override;
};

// The elevator door: its two leaves are the room's tile layers at depths
// 1000010 (left) and 1000011 (right), which slide apart when it opens. The
// closed door blocks the way like a wall, so the player uses it from in
// front.
class obj_elevatordoor : public par_solid {
    RT_OBJECT(obj_elevatordoor, par_solid)
public:
    static constexpr double kLeftLeaf = 1000010, kRightLeaf = 1000011;
    std::string index = "A";
    double fademusic = 0;
    int mfadeout = -1, mfadein = -1;
    double offset = 0;  // 0 closed, 1 opening
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;
    void onUserEvent(int n) override;
};

// One end of an in-room ladder; next_x, next_y is the place of the other
// end, where the player is moved. An area: fields next_x, next_y, width,
// height.
class obj_ladder_stairs : public rt::GameObject {
    RT_OBJECT(obj_ladder_stairs, rt::GameObject)
public:
    double next_x = 0, next_y = 0;
    double ontop = 0;
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;
    void onUserEvent(int n) override;
    void onAlarm(int n) override;

private:
    int climb_ = rt::noone;  // the figure
    int stepsLeft_ = 0;      // the climb ends after these many steps at the latest
};

// The climbing figure: every 5 frames it moves vspd px and shows its next frame.
class obj_player_ladderclimb : public rt::GameObject {
    RT_OBJECT(obj_player_ladderclimb, rt::GameObject)
public:
    double vspd = 0;  // 4 climbing down, -4 climbing up
    int steps = 0;    // climbing steps made
    void fields(rt::Fields& f) override { f("vspd", vspd)("steps", steps); }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
};

}  // namespace qm
