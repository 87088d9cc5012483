// 笔记本电脑's attack: beams from above or below sweep leftward across the
// box; the shield turned up or down toward a beam cuts it short.
#pragma once

#include "battle/bullets.h"

namespace qm {

void atk_laptop();

class obj_laptop_laserdispencer : public par_attack_fake {
    RT_OBJECT(obj_laptop_laserdispencer, par_attack_fake)
public:
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;

private:
    void fire();
};

class obj_dangerouslaser : public par_attack_fake {
    RT_OBJECT(obj_dangerouslaser, par_attack_fake)
public:
    double index = 0;  // 0 a beam from above, 1 from below
    double cut = -1;   // where the shield cuts the beam, in sprite rows; -1 whole
    void fields(rt::Fields& f) override { f("index", index)("cut", cut); }
    void onCreate() override;
    void onStep() override;
    void onDraw() override;

    // The shield faces the beam.
    bool shielded() const;
};

}  // namespace qm
