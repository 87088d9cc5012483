// The actors of the two interludes: Dorrick and Wenk in the skeleton
// house, Kestrin visiting them and at home, her father Vuz.
#pragma once

#include <utility>
#include <vector>

#include "runtime/object.h"

namespace qm {

// Dorrick: his standing sprite by facing, his talking one while a box is
// open; he walks where the scene sends him and stops on his first frame.
class obj_dorrick : public rt::GameObject {
    RT_OBJECT(obj_dorrick, rt::GameObject)
public:
    double faceDownAtEnd = 0;  // 1: he turns to the room at his walk's end
    void onCreate() override;
    void onStep() override;
    void fields(rt::Fields& f) override { f("faceDownAtEnd", faceDownAtEnd); }
    // Walks through the points at `speed`, animated.
    void walk(std::vector<std::pair<double, double>> points, double speed);
    void stop();

private:
    void stepWalk();
    std::vector<std::pair<double, double>> points_;
    double speed_ = 0;
};

// Wenk on his couch: the scene sets his picture.
class OBJ_WENK : public rt::GameObject {
    RT_OBJECT(OBJ_WENK, rt::GameObject)
public:
    void onCreate() override;
};

// Kestrin standing, her sprite by facing while `dirc` is 1.
class InterludeKestrin : public rt::GameObject {
    RT_OBJECT(InterludeKestrin, rt::GameObject)
public:
    double dirc = 1;
    void onCreate() override;
    void onStep() override;
    void onAnimationEnd() override;
    void fields(rt::Fields& f) override { f("dirc", dirc); }
};

class obj_dorrickhouse_kestrin : public InterludeKestrin {
    RT_OBJECT(obj_dorrickhouse_kestrin, InterludeKestrin)
};

class obj_rayskestrin : public InterludeKestrin {
    RT_OBJECT(obj_rayskestrin, InterludeKestrin)
};

// Vuz, facing up to his daughter; the slap holds on its last frame.
class obj_ray : public rt::GameObject {
    RT_OBJECT(obj_ray, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
    void onAnimationEnd() override;
};

}  // namespace qm
