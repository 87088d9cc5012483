// The mines' small props: the wall torches of the dark rooms, the drink
// stands' display and the animated dogs and little figure. Each acts in the
// room where it is placed.
#pragma once

#include "overworld/darkness.h"
#include "runtime/fields.h"
#include "runtime/object.h"

namespace qm {

// A torch on the wall; the darkness draws its flickering light. In the
// minecart ride it tumbles away with the riders.
class obj_oldtorch : public rt::GameObject, public TorchLight {
    RT_OBJECT(obj_oldtorch, rt::GameObject)
public:
    double angle = 0, fall = 0;

    void onCreate() override;
    void fields(rt::Fields& f) override { f("angle", angle)("fall", fall); }
    void onStep() override;
    double torchAngle() const override { return angle; }
};

// A drink stand's display: its frame shows how much is left. The mines'
// stand is the juice stand; a room may give it another stand's picture.
class obj_orangejuice_shop : public rt::GameObject {
    RT_OBJECT(obj_orangejuice_shop, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
};

// Props that only play their animation, drawn by their height on screen.
class AnimatedProp : public rt::GameObject {
    RT_OBJECT(AnimatedProp, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;

protected:
    virtual const char* picture() const = 0;
    virtual double animation() const = 0;
};

class obj_firedog : public AnimatedProp {
    RT_OBJECT(obj_firedog, AnimatedProp)
    const char* picture() const override { return "spr_firedog"; }
    double animation() const override { return 0.4; }
};
class obj_pipdog : public AnimatedProp {
    RT_OBJECT(obj_pipdog, AnimatedProp)
    const char* picture() const override { return "spr_pipdog"; }
    double animation() const override { return 0.2; }
};
class obj_sleepdog : public AnimatedProp {
    RT_OBJECT(obj_sleepdog, AnimatedProp)
    const char* picture() const override { return "spr_sleepdog"; }
    double animation() const override { return 0.1; }
};
class obj_littleguy : public AnimatedProp {
    RT_OBJECT(obj_littleguy, AnimatedProp)
    const char* picture() const override { return "spr_littleguy"; }
    double animation() const override { return 0.2; }
};

}  // namespace qm
