// Ruraze and Vudude, the two ghosts who bully Zavovo. Each floats with a
// two-frame bob, shows the sprite of his facing sector while `dirs` is 1
// (else the pose a room or scene gave him), and leaves at a door or at the
// end of a walk.
#pragma once

#include "runtime/object.h"

namespace qm {

class BullyActor : public rt::GameObject {
    RT_OBJECT(BullyActor, rt::GameObject)
public:
    double dirs = 0;

    void onCreate() override;
    void onStep() override;
    void onPathEnd() override { destroy(); }
    void fields(rt::Fields& f) override { f("dirs", dirs); }

protected:
    // His sprites facing right, up, left and down.
    virtual const char* const* facings() const = 0;
    int sectorSprite(double facing) const;
};

class obj_ruraze_1 : public BullyActor {
    RT_OBJECT(obj_ruraze_1, BullyActor)
protected:
    const char* const* facings() const override;
};

class obj_vudude_1 : public BullyActor {
    RT_OBJECT(obj_vudude_1, BullyActor)
protected:
    const char* const* facings() const override;
};

}  // namespace qm
