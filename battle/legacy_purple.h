// The attack of the older "PERSEVERANCE" trait, which no battle of the game
// has: a bar that grows in height, an aim that speeds up across it and hits
// harder the further it has gone, and a slash whose number stands above the
// target's picture.
#pragma once

#include "battle/attack_bar.h"

namespace qm {

// The damage of a press at aim position `x` on `target`, by the attack stat:
// four zones from x 248 to 391, each a roll plus a multiple of AT, less the
// target's DF; a spareable target takes its maximum HP, give or take 5.
// 0 (a miss) outside the zones.
double purple_damage(double x, const obj_monster& target);

class obj_attackbar_purple : public obj_attackbar {
    RT_OBJECT(obj_attackbar_purple, obj_attackbar)
public:
    void onCreate() override;
    void onStep() override;
};

class obj_aim_purple : public obj_aim {
    RT_OBJECT(obj_aim_purple, obj_aim)
public:
    void onCreate() override;
    void onStep() override;
    void onEndStep() override;  // its x stays whole

protected:
    void slash(double x, double y) override;
};

class obj_attack_purple : public obj_attack {
    RT_OBJECT(obj_attack_purple, obj_attack)
protected:
    double numberY(const obj_monster& target) const override;
};

}  // namespace qm
