// The light-beam puzzles: a beam grows from its source 10 px a frame and
// must reach a receiver. Mirrors the player turns by quarter turns bend it
// in room_forest4; in room_forest12 only the ice block on its target cell
// turns it up. Every turn of a mirror, every block on the cell, starts the
// beam anew from its source.
#pragma once

#include <array>

#include "overworld/solids.h"
#include "runtime/object.h"

namespace qm {

class LightBeam : public rt::GameObject {
    RT_OBJECT(LightBeam, rt::GameObject)
public:
    enum Heading { kRight, kUp, kLeft, kDown };
    struct Segment {
        double x1, y1, x2, y2;
    };
    static constexpr int kSegments = 99;

    double heading = kRight;
    double cur = 0;   // the segment the head ends
    double done = 0;  // 1: the receiver was reached

    void onCreate() override;
    void fields(rt::Fields& f) override { f("heading", heading)("cur", cur)("done", done); }
    void onEndStep() override;
    void onDraw() override;

    // Back to one segment at the source, heading right.
    void restart();
    double headX() const { return seg_[size_t(cur)].x2; }
    double headY() const { return seg_[size_t(cur)].y2; }

protected:
    virtual int entry() const = 0;
    virtual bool reachesReceiver() const = 0;
    virtual void reachedSound() const = 0;
    virtual void bend() = 0;
    void turn(double newHeading);

private:
    std::array<Segment, kSegments> seg_{};
    void grow();
};

// The mirrors' beam of room_forest4.
class obj_lightstart : public LightBeam {
    RT_OBJECT(obj_lightstart, LightBeam)
    int entry() const override { return 1; }
    bool reachesReceiver() const override;
    void reachedSound() const override;
    void bend() override;
};

// The beam of room_forest12, turned up by the ice block.
class obj_lightstart_2 : public LightBeam {
    RT_OBJECT(obj_lightstart_2, LightBeam)
    int entry() const override { return 4; }
    bool reachesReceiver() const override;
    void reachedSound() const override;
    void bend() override;
};

// Turned a quarter by Confirm from beside it, facing it; its frame (0-3)
// is its direction's quarter, and even and odd frames bend the beam apart.
class obj_mirror : public par_solid {
    RT_OBJECT(obj_mirror, par_solid)
public:
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;
    int frame() const;
};

class obj_lightreceptor : public rt::GameObject {
    RT_OBJECT(obj_lightreceptor, rt::GameObject)
public:
    void onCreate() override;
};

class obj_lightreceptor_vert : public rt::GameObject {
    RT_OBJECT(obj_lightreceptor_vert, rt::GameObject)
public:
    void onCreate() override;
};

}  // namespace qm
