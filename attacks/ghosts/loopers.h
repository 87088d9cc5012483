// Attack 6: two circles take turns moving round the corners of a 62 px
// square, one corner every 30 frames, chasing the soul from corner to
// corner; the three ghosts add the hurting band along the box's edges.
#pragma once

#include "battle/bullets.h"

namespace qm {

class hazard_looper : public par_attack {
    RT_OBJECT(hazard_looper, par_attack)
public:
    double xx = 0, yy = 0;  // the corner it moves to
    void fields(rt::Fields& f) override { f("xx", xx)("yy", yy); }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;

protected:
    virtual hazard_looper* other() const = 0;
};

class obj_hazardlooper_1 : public hazard_looper {
    RT_OBJECT(obj_hazardlooper_1, hazard_looper)
public:
    void onCreate() override;

protected:
    hazard_looper* other() const override;
};

class obj_hazardlooper_2 : public hazard_looper {
    RT_OBJECT(obj_hazardlooper_2, hazard_looper)
public:
    void onCreate() override;

protected:
    hazard_looper* other() const override;
};

}  // namespace qm
