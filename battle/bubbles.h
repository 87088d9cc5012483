// The speech bubbles of the monsters. A bubble is a picture; its words are
// typed by an ordinary OBJ_WRITER in the monsters' style, at the writing
// position of the bubble's kind. A bubble and its writer are paired by the
// speaker number `index` alone. In the three-ghost battle the "above" and
// "short" bubbles hide while their speaker waits for its turn or says
// nothing but dots.
#pragma once

#include "battle/roster.h"
#include "runtime/object.h"

namespace qm {

class obj_bubble : public rt::GameObject {
    RT_OBJECT(obj_bubble, rt::GameObject)
public:
    double index = 1;
    void fields(rt::Fields& f) override { f("index", index); }
    void onCreate() override;
    // Where its writer starts, from the bubble's position.
    virtual bool writerOffset(double& dx, double& dy) const = 0;

protected:
    void hideRule();
};

class obj_blconsm : public obj_bubble {
    RT_OBJECT(obj_blconsm, obj_bubble)
public:
    void onCreate() override;
    bool writerOffset(double& dx, double& dy) const override;
};

class obj_blconwd : public obj_bubble {
    RT_OBJECT(obj_blconwd, obj_bubble)
public:
    void onCreate() override;
    bool writerOffset(double& dx, double& dy) const override;
};

class obj_blconwdshrt : public obj_bubble {
    RT_OBJECT(obj_blconwdshrt, obj_bubble)
public:
    void onCreate() override;
    bool writerOffset(double& dx, double& dy) const override;
};

class obj_blconabove : public obj_bubble {
    RT_OBJECT(obj_blconabove, obj_bubble)
public:
    void onCreate() override;
    void onStep() override;
    bool writerOffset(double& dx, double& dy) const override;
};

class obj_blconshrt : public obj_bubble {
    RT_OBJECT(obj_blconshrt, obj_bubble)
public:
    void onCreate() override;
    void onStep() override;
    bool writerOffset(double& dx, double& dy) const override;
};

obj_bubble* create_bubble(BubbleKind kind, double x, double y, bool mirrored);

}  // namespace qm
