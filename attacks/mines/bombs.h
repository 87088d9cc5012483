// 爆弹王's attack: bombs roll in from both sides toward the middle; the soul,
// moving up and down, meets each at its row with the shield facing it. A bomb
// that reaches the soul's column explodes there.
#pragma once

#include "attacks/mines/dropper.h"

namespace qm {

void atk_bbomb();

// Seven bombs.
class obj_bombs_dispencer : public CountedDropper {
    RT_OBJECT(obj_bombs_dispencer, par_attack_fake)
public:
    void onCreate() override;

private:
    void drop() override;
};

class obj_minibomb : public par_attack_fake {
    RT_OBJECT(obj_minibomb, par_attack_fake)
public:
    void onCreate() override;
    void onStep() override;
    // User event 0 explodes, 1 is turned away by the shield.
    void onUserEvent(int n) override;

private:
    double flight() const { return xstart < 320 ? 0 : 180; }
};

}  // namespace qm
