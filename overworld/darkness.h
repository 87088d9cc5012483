// The darkness of the dark rooms: a black surface over the room with holes
// of light cut around the lights and coloured glows added over the holes.
//
// The lights are objects of the chapters (torches, boats, stage lights),
// found by their type names; the few of their own variables the darkness
// reads come through the small interfaces below, which those types
// implement beside GameObject.
#pragma once

#include <string_view>

#include "runtime/object.h"

namespace qm {

// obj_oldtorch: its flicker angle, in radians.
struct TorchLight {
    virtual ~TorchLight() = default;
    virtual double torchAngle() const = 0;
};

// obj_stagelights: the colour of its glow, hue, saturation and value 0 to 1.
struct StageLightsColour {
    virtual ~StageLightsColour() = default;
    virtual double lightHue() const = 0;
    virtual double lightSat() const = 0;
    virtual double lightVal() const = 0;
};

class obj_blindness : public rt::GameObject {
    RT_OBJECT(obj_blindness, rt::GameObject)
public:
    double dark = 0.5;  // 1 total darkness, 0.2 dimmed
    double alpha = 1;
    double abyss = 0;   // added opacity; 1 hides everything, lights included
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onDraw() override;
    void onDestroy() override;
    void onRoomEnd() override;

private:
    void drawLights() const;
    int surface_ = -1;
};

}  // namespace qm
