// The light of the circus stage: the lamp above it, the six coloured
// spotlights of the bullies' show that circle one ellipse below the lamp,
// and the guide's true form, which the killing-route show brings out.
// The darkness of the room (obj_blindness) draws the lamp and the lights.
#pragma once

#include "overworld/darkness.h"
#include "runtime/object.h"

namespace qm {

// The stage lamp: only a place that the darkness lights.
class obj_stagelight : public rt::GameObject {
    RT_OBJECT(obj_stagelight, rt::GameObject)
public:
    void onCreate() override { visible = false; }
};

class obj_stagelights : public rt::GameObject, public StageLightsColour {
    RT_OBJECT(obj_stagelights, rt::GameObject)
public:
    double hue = 0, sat = 1, val = 1;
    double angle = 0;   // place on the ellipse, degrees
    double fade = 0;    // 1 fading in, -1 fading out, 0 holding
    double startx = 0, starty = 0;  // the ellipse's centre
    void onCreate() override;
    void onStep() override;
    void fields(rt::Fields& f) override;
    double lightHue() const override { return hue; }
    double lightSat() const override { return sat; }
    double lightVal() const override { return val; }
};

// The guide's true form: the change frames, then the eyes in the dark
// (spr_zavovo_eyeblink, held on its last frame) and standing (spr_snotch_front).
class obj_realzavovo : public rt::GameObject {
    RT_OBJECT(obj_realzavovo, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
    void onAnimationEnd() override;
};

}  // namespace qm
