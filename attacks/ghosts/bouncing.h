// The bouncing circles of attacks 7 and 9: each turns back off the box's
// inner edges; some bounce on all four, some only up and down.
#pragma once

#include "attacks/ghosts/hazards.h"
#include "battle/bullets.h"

namespace qm {

class bouncing_circle : public par_attack {
    RT_OBJECT(bouncing_circle, par_attack)
public:
    void onCreate() override;
    void onStep() override;

protected:
    virtual rt::Color tint() const = 0;
    virtual bool sideways() const { return true; }  // bounces off the sides too
};

class obj_hazard_bouncycircle_1 : public bouncing_circle {
    RT_OBJECT(obj_hazard_bouncycircle_1, bouncing_circle)
protected:
    rt::Color tint() const override { return kPurple; }
};

class obj_hazard_bouncycircle_2 : public bouncing_circle {
    RT_OBJECT(obj_hazard_bouncycircle_2, bouncing_circle)
protected:
    rt::Color tint() const override { return kRed; }
};

class obj_hazard_bouncycircle_3 : public bouncing_circle {
    RT_OBJECT(obj_hazard_bouncycircle_3, bouncing_circle)
protected:
    rt::Color tint() const override { return kPurple; }
    bool sideways() const override { return false; }
};

class obj_hazard_bouncycircle_4 : public bouncing_circle {
    RT_OBJECT(obj_hazard_bouncycircle_4, bouncing_circle)
public:
    void onCreate() override;

protected:
    rt::Color tint() const override { return kRed; }
    bool sideways() const override { return false; }
};

class obj_hazard_bouncycircle_5 : public bouncing_circle {
    RT_OBJECT(obj_hazard_bouncycircle_5, bouncing_circle)
protected:
    rt::Color tint() const override { return kAqua; }
};

class obj_hazard_bouncycircle_6 : public bouncing_circle {
    RT_OBJECT(obj_hazard_bouncycircle_6, bouncing_circle)
public:
    void onCreate() override;

protected:
    rt::Color tint() const override { return kAqua; }
    bool sideways() const override { return false; }
};

// Gives the circle a speed of 3 one way or the other on each axis.
void launch_both_ways(bouncing_circle& c);

}  // namespace qm
