// 小毛茸's attack: the soul keeps goal. A ball rolls in from the right at one
// of two heights toward the goal in the box's top-left corner; the soul,
// moving up and down with its shield facing right, catches it.
#pragma once

#include <string>

#include "battle/bullets.h"

namespace qm {

void atk_fluffy();

// The goal: a picture the ball is tested against.
class obj_football_goal : public par_attack_fake {
    RT_OBJECT(obj_football_goal, par_attack_fake)
public:
    void onCreate() override;
    void onStep() override;
};

class obj_football_ball : public par_attack_fake {
    RT_OBJECT(obj_football_ball, par_attack_fake)
public:
    std::string fade = "in";  // "in" appearing, "" in play, "out" caught and leaving
    void fields(rt::Fields& f) override { f("fade", fade); }
    void onCreate() override;
    void onStep() override;
    // User event 0: the ball reached the goal.
    void onUserEvent(int n) override;

private:
    void fadeStep();
};

}  // namespace qm
