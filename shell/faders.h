// Screen covers that fade: obj_persistentfader uncovers the room it is
// carried into, obj_whitefader (white) and obj_unfader (black) cover the
// running room.
#pragma once

#include "runtime/object.h"

namespace qm {

// Starts opaque, loses 0.08 a frame and is gone once below 0.02 (the 13th
// step); it lives on through the room change that follows its creation.
class obj_persistentfader : public rt::GameObject {
    RT_OBJECT(obj_persistentfader, rt::GameObject)
public:
    void onCreate() override;
    void onBeginStep() override;
    void onDraw() override;
};

// The two covers of the running room: they start clear and gain `tspeed` a
// frame without limit, and end with their room.
class CoverFader : public rt::GameObject {
public:
    double tspeed;
    void fields(rt::Fields& f) override { f("tspeed", tspeed); }
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void onRoomStart() override { destroy(); }
    void onRoomEnd() override { destroy(); }

protected:
    CoverFader(double speed, const char* cover) : tspeed(speed), cover_(cover) {}

private:
    const char* cover_;
};

// White, opaque after 125 frames.
class obj_whitefader : public CoverFader {
    RT_OBJECT(obj_whitefader, CoverFader)
public:
    obj_whitefader() : CoverFader(0.008, "spr_whitecover") {}
};

// Black, opaque after 13 frames.
class obj_unfader : public CoverFader {
    RT_OBJECT(obj_unfader, CoverFader)
public:
    obj_unfader() : CoverFader(0.08, "spr_fadecover") {}
};

}  // namespace qm
