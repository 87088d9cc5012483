// 子猴's attack: on the battle's first turn the box turns upside down with
// the soul in it, and stays so; projectiles then come from the four sides,
// and the turned shield blocks the ones its arrow seems to point away from.
#pragma once

#include "battle/bullets.h"

namespace qm {

void atk_yeknom();

class obj_yeknom_dispencer : public par_attack_fake {
    RT_OBJECT(obj_yeknom_dispencer, par_attack_fake)
public:
    double angle = 0;
    void fields(rt::Fields& f) override { f("angle", angle); }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onDestroy() override;

private:
    void turnBox();
};

}  // namespace qm
