// The older monster Mothwen's attack, from before the spear tutorial; no
// battle of the game reaches it. Six butterflies circle the middle of the
// box for five seconds while a giant one falls through the room.
#pragma once

#include "battle/bullets.h"
#include "runtime/object.h"

namespace qm {

void atk_mothwen_1();
// Its number for a slot's atk1..atk3.
constexpr double kAtkMothwen1 = 903;

// The monster's picture: sinks for a second, rises for two, and again.
class obj_mothwen : public rt::GameObject {
    RT_OBJECT(obj_mothwen, rt::GameObject)
public:
    double phase = 0;  // frames into the sink-and-rise
    void fields(rt::Fields& f) override { f("phase", phase); }
    void onCreate() override;
    void onStep() override;
};

class obj_mothwen_bigfly : public rt::GameObject {
    RT_OBJECT(obj_mothwen_bigfly, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
};

// The dust cloud where the giant butterfly lands: grows and fades away.
class obj_bigbam : public rt::GameObject {
    RT_OBJECT(obj_bigbam, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
};

// Circles its starting point; the turn ends with the first one's fifth second.
class obj_mothwen_butterflies : public par_attack {
    RT_OBJECT(obj_mothwen_butterflies, par_attack)
public:
    double cx = 0, cy = 0, angle = 0;
    void fields(rt::Fields& f) override { f("cx", cx)("cy", cy)("angle", angle); }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
};

}  // namespace qm
