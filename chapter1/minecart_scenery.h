// The ride's moving picture: rails and pillars scroll left behind the
// riders' cart (obj_minecart_env) and pillars in front of it
// (obj_minecart_front). Each layer's offset runs left by its speed times
// speed_mul and snaps back once it has moved one copy's width; at the stop
// speed_mul falls to exactly 0 in 40 frames.
#pragma once

#include <array>

#include "runtime/fields.h"
#include "runtime/object.h"

namespace qm {

class RideScenery : public rt::GameObject {
    RT_OBJECT(RideScenery, rt::GameObject)
public:
    double speed_mul = 1;
    double slowdown = 0;  // 1: slowing to a stop
    void fields(rt::Fields& f) override { f("speed_mul", speed_mul)("slowdown", slowdown); }

protected:
    // Moves an offset by its layer's speed; `bound` is where it snaps back.
    void scroll(double& offset, double speed, double bound) const;
    void slowDown();
};

class obj_minecart_env : public RideScenery {
    RT_OBJECT(obj_minecart_env, RideScenery)
public:
    std::array<double, 3> x_offset{};  // rails, far pillars, near pillars
    void fields(rt::Fields& f) override {
        RideScenery::fields(f);
        f("x_offset", x_offset);
    }

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

class obj_minecart_front : public RideScenery {
    RT_OBJECT(obj_minecart_front, RideScenery)
public:
    double x_offset3 = 0;
    void fields(rt::Fields& f) override {
        RideScenery::fields(f);
        f("x_offset3", x_offset3);
    }

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

}  // namespace qm
