// What the soul of Fortress Climb stands on: plain blocks and the two moving
// platforms. Blocks and platforms are areas of any size (fields width and
// height, their box exactly that rectangle from x, y), drawn as bricks.
#pragma once

#include <limits>

#include "runtime/object.h"

namespace qm {

class obj_soul_player;

// Ground and walls of the climb; every solid piece derives from it.
class obj_mini_solid : public rt::GameObject {
    RT_OBJECT(obj_mini_solid, rt::GameObject)
public:
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onDraw() override;

protected:
    // The 8 x 8 cell its box is drawn with.
    virtual const char* cell() const { return "spr_fc_brick"; }
};

// A mover's way between two ends at 1 px a frame: direction 0 goes towards
// the far end, 180 towards the near one, turning on arrival. An end left
// unset by the room is one width from the start.
struct Shuttle {
    static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
    double lo = kUnset, hi = kUnset, spd = 1, dir = 0;
    // Resolves unset ends from the start and the mover's width.
    void settle(double start, double width);
    // Moves `pos` one step and says by how much it moved.
    double advance(double& pos);
};

// Left and right between x0 and x1; a soul standing on it rides along, one
// pressed against its edge is pushed.
class obj_motion_platform : public obj_mini_solid {
    RT_OBJECT(obj_motion_platform, obj_mini_solid)
public:
    Shuttle way;
    void fields(rt::Fields& f) override;
    void onStep() override;

protected:
    const char* cell() const override { return "spr_fc_lift"; }
};

// Up and down between y0 and y1. The soul passes through it sideways, lands
// on it from anywhere and rides it both ways.
class obj_vertical_platform : public obj_mini_solid {
    RT_OBJECT(obj_vertical_platform, obj_mini_solid)
public:
    Shuttle way;
    void fields(rt::Fields& f) override;
    void onBeginStep() override;

protected:
    const char* cell() const override { return "spr_fc_lift"; }
};

// Moves a soul that stands on `platform` (its box 1 px up touches the soul)
// by (dx, dy), unless that would put it into another solid.
void carry_rider(const rt::GameObject& platform, double dx, double dy);

// The first solid at the soul's place moved to (px, py); vertical platforms
// are left out when `sideways` (the soul walks through them).
obj_mini_solid* solid_at(const rt::GameObject& soul, double px, double py, bool sideways = false);

}  // namespace qm
