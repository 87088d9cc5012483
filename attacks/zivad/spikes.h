// Zivad's spike shuffle: four spikes hang at the box top, one of them safe
// (it blinks at first). The dispenser shuffles them seven times; then they
// all fall, the safe one showing itself, and the soul must stand under it.
#pragma once

#include <array>

#include "battle/bullets.h"

namespace qm {

void atk_zivad_1();

class obj_zivad_spike_dispencer : public par_attack_fake {
    RT_OBJECT(obj_zivad_spike_dispencer, par_attack_fake)
public:
    static constexpr int kSpikes = 4, kRows = 6;
    double act = 0, flips = 0, flops = 7;
    double random_x = 0, random_xn = 0;  // the row drawn now and the one before
    std::array<double, kSpikes> spikes_og{}, spikes_x{};
    std::array<std::array<double, kSpikes>, kRows> spikes_pos{};
    void fields(rt::Fields& f) override {
        f("act", act)("flips", flips)("flops", flops)("random_x", random_x)("random_xn", random_xn);
        f("spikes_og", spikes_og)("spikes_x", spikes_x)("spikes_pos", spikes_pos);
    }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    // User event 0: the placement table from spikes_og.
    void onUserEvent(int n) override;

private:
    void shuffle();
};

class obj_zivad_spike : public par_attack {
    RT_OBJECT(obj_zivad_spike, par_attack)
public:
    double index = 0, skip = 0;
    double falling = 0;
    int dispenser = rt::noone;  // the dispenser of this turn, by id
    void fields(rt::Fields& f) override {
        f("index", index)("skip", skip)("falling", falling)("dispenser", dispenser);
    }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    bool opacityTested() const override { return false; }
    bool harmless() const override { return skip == 1; }
};

}  // namespace qm
