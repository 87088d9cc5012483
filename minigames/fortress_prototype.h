// The earlier Fortress Climb, kept in its two test rooms: a heart climbs
// platforms inside a framed window drawn over the screen. The heart moves
// by the live soul's rules with its own slower walk and lower jump; the
// blocks are the live climb's solids; platforms and spikes travel between
// the waypoints of their point lists.
#pragma once

#include <array>

#include "minigames/blocks.h"
#include "minigames/soul.h"
#include "runtime/object.h"

namespace qm {

// A mover's point list: 99 points (x, y), all its start at creation; it
// goes 1 px a frame on each axis (spd) to point `cur`, then on to the next,
// back to point 0 after `cur_max`.
struct Waypoints {
    std::array<std::array<double, 2>, 99> point{};
    double cur = 1, cur_max = 1, spd = 1;
    void start(double x, double y);
    void fields(rt::Fields& f);
    // One frame's move of (x, y); the step taken.
    std::array<double, 2> advance(double& x, double& y);
};

class obj_fortressclimb : public rt::GameObject {
    RT_OBJECT(obj_fortressclimb, rt::GameObject)
public:
    static constexpr int kWidth = 154, kHeight = 194;
    void onCreate() override;
    void onDraw() override;
    void onDestroy() override;

private:
    void drawLevel() const;
    int surface_ = -1;
};

class obj_fc_heartmove : public obj_soul_player {
    RT_OBJECT(obj_fc_heartmove, obj_soul_player)
public:
    static constexpr double kWalk = 2, kJump = 3, kLift = 2;
    void onCreate() override;
    void onRoomStart() override {}
    void onStep() override;
};

// What the heart stands on and stops against; drawn by the window.
class obj_solid : public obj_mini_solid {
    RT_OBJECT(obj_solid, obj_mini_solid)
public:
    void onDraw() override {}
};

class obj_fc_solid : public obj_solid {
    RT_OBJECT(obj_fc_solid, obj_solid)
};

// A platform: a heart inside it is lifted out.
class obj_fc_platform : public obj_solid {
    RT_OBJECT(obj_fc_platform, obj_solid)
};

// Back and forth between its points, carrying a heart that stands on it.
class obj_fc_platform1 : public obj_fc_platform {
    RT_OBJECT(obj_fc_platform1, obj_fc_platform)
public:
    Waypoints way;
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;

protected:
    bool heartOn() const;
    void travel();
};

// Waits at its start until the heart has stood on it for 30 frames, then
// travels once to point 1; it comes home when the heart is back at its
// own start and off it.
class obj_fc_platform2 : public obj_fc_platform1 {
    RT_OBJECT(obj_fc_platform2, obj_fc_platform1)
public:
    double stepped = 0;  // 0 resting, 1 to 30 the frames since the heart stepped on, -1 coming home
    void fields(rt::Fields& f) override;
    void onStep() override;

private:
    bool at(int i) const;
    void goTo(int i);
};

// Travels like a platform; a heart that touches it is put back at its start.
class obj_fc_spike : public rt::GameObject {
    RT_OBJECT(obj_fc_spike, rt::GameObject)
public:
    Waypoints way;
    void onCreate() override;
    void fields(rt::Fields& f) override { way.fields(f); }
    void onStep() override;
};

class obj_fc_goal : public rt::GameObject {
    RT_OBJECT(obj_fc_goal, rt::GameObject)
public:
    void onCreate() override;
};

}  // namespace qm
