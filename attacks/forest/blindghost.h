// 瞎子幽灵's attack: darkness all round the box, and projectiles from the
// four sides that slow down as they near the soul.
#pragma once

#include "battle/bullets.h"

namespace qm {

void atk_blindghost();

class obj_blindghost_dispencer : public par_attack_fake {
    RT_OBJECT(obj_blindghost_dispencer, par_attack_fake)
public:
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onDraw() override;
    void onDrawEnd() override;
};

}  // namespace qm
