// 冰淇淋's attack: eight icicles hang along the top of the box and fall in
// pairs; the turn ends 30 frames after the last pair lets go.
#pragma once

#include <array>

#include "battle/bullets.h"

namespace qm {

void atk_icecream();

class obj_icecream_icicle : public par_attack {
    RT_OBJECT(obj_icecream_icicle, par_attack)
public:
    double index = 0, released = 0, fall = 0;
    void fields(rt::Fields& f) override { f("index", index)("released", released)("fall", fall); }
    void onCreate() override;
    void onStep() override;
    // User event 0: lets go.
    void onUserEvent(int n) override;
};

// Hangs the icicles and lets go of two at a time.
class obj_icecream_ices : public par_attack_fake {
    RT_OBJECT(obj_icecream_ices, par_attack_fake)
public:
    static constexpr int kIcicles = 8;
    void fields(rt::Fields& f) override { f("icicles", icicles_)("released", released_); }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;

private:
    void releaseOne();
    std::array<int, kIcicles> icicles_{};
    std::array<bool, kIcicles> released_{};
};

}  // namespace qm
