// Zavovo, the shy ghost who guides the player through the forest. One actor
// a room or scene (obj_zavovo_1, obj_zavovo_2, ...), all of one family: he
// floats with a slow two-frame bob, fades in or out by `fade`, shows the
// sprite of his facing while `dirs` is 1, and leaves when he floats into a
// door. The killing route gives him his downcast set (same back).
#pragma once

#include "runtime/object.h"

namespace qm {

class GuideActor : public rt::GameObject {
    RT_OBJECT(GuideActor, rt::GameObject)
public:
    double dirs = 0;  // 1: the sprite follows the facing; 0: a scene's own pose
    double fade = 0;  // -1 fading out, 0 still, 1 fading in

    void onCreate() override;
    void onStep() override;
    void fields(rt::Fields& f) override;

    // His sprite for a facing (right, back, left, front by quarter).
    static int facingSprite(double facing);

protected:
    // His fade in or out for the frame (a scene's actor may fade his own way).
    virtual void fadeStep();
    // Room-given limits of his dash; called before his sprite is chosen.
    virtual void keepInPlace() {}
    // Stops a horizontal dash at x `limit`.
    void stopAtX(double limit);
};

// Met in room_forest2; the guide of the lake and of the forest's end.
class obj_zavovo_1 : public GuideActor {
    RT_OBJECT(obj_zavovo_1, GuideActor)
public:
    void onPathEnd() override;

protected:
    void keepInPlace() override;
};

// With the player when the bullies come (or tormented by them).
class obj_zavovo_2 : public GuideActor {
    RT_OBJECT(obj_zavovo_2, GuideActor)
public:
    void onCreate() override;
    void onPathEnd() override { destroy(); }

protected:
    void keepInPlace() override { stopAtX(240); }
};

}  // namespace qm
