// The walls of attacks 5 and 8: in a low strip of a box, a purple wall
// slides in from the left and a red one from the right, 30 px each, and
// stop; whatever lies behind a wall's edge hurts. The three ghosts then
// close them 20 px further, turning them white.
#pragma once

#include "battle/bullets.h"
#include "runtime/types.h"

namespace qm {

class hazard_wall : public par_attack_fake {
    RT_OBJECT(hazard_wall, par_attack_fake)
public:
    static constexpr double kReach = 22;  // the edge that hurts, from x
    double xx = 0;          // the sideways offset both walls share
    double zavovoize = 0;   // 1 once the narrowing has begun
    double zavovo_a = 0;    // its progress, 0 to 1
    double zavovo_x = 0;    // its extra inward offset
    double start = 0;       // where it stopped
    bool stopped = false;
    void fields(rt::Fields& f) override {
        f("xx", xx)("zavovoize", zavovoize)("zavovo_a", zavovo_a)("zavovo_x", zavovo_x)("start", start)("stopped", stopped);
    }

    void onCreate() override;
    void onStep() override;
    void onDraw() override;

protected:
    virtual double side() const = 0;  // 1 the left wall, -1 the right
    virtual rt::Color tint() const = 0;

private:
    void move();
    void hurt();
};

class obj_hazardslide_1 : public hazard_wall {
    RT_OBJECT(obj_hazardslide_1, hazard_wall)
protected:
    double side() const override { return 1; }
    rt::Color tint() const override;
};

class obj_hazardslide_2 : public hazard_wall {
    RT_OBJECT(obj_hazardslide_2, hazard_wall)
protected:
    double side() const override { return -1; }
    rt::Color tint() const override;
};

// Both walls are standing.
bool walls_stopped();
// The two walls at the inner top corners of a strip of `y1n` (x1n 220).
void place_walls(bool three, double y1n);

// The three ghosts' narrowing: 15 frames after both walls stop.
class obj_hazardslides_zavovo : public par_attack_fake {
    RT_OBJECT(obj_hazardslides_zavovo, par_attack_fake)
public:
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;

private:
    bool waiting_ = true;
    void fields(rt::Fields& f) override { f("waiting", waiting_); }
};

}  // namespace qm
