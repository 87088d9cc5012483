// 雪宝's attack: snowflakes appear in the upper half of the box every 10
// frames, sway as they fall and spin; each hurts once it has faded in.
#pragma once

#include "battle/bullets.h"

namespace qm {

void atk_snowboy();

class obj_snowflake : public par_attack {
    RT_OBJECT(obj_snowflake, par_attack)
public:
    double angle = 0;
    void fields(rt::Fields& f) override { f("angle", angle); }
    void onCreate() override;
    void onStep() override;
};

class obj_snowflaker : public par_attack_fake {
    RT_OBJECT(obj_snowflaker, par_attack_fake)
public:
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;

private:
    void flake();
};

}  // namespace qm
