// Med kits: the six kinds of battle healing kit, counted in
// global.boxcount[kind], at most five of each.
#pragma once

#include "runtime/object.h"

namespace qm {

constexpr int kMedKitKinds = 6;
constexpr int kMedKitMax = 5;

struct MedKit {
    const char* name;  // in the vending machine and the battle's ITEM list
    double heals;
    double price;
    const char* line;  // what the text box says when one is used
};

// Null for a kind outside 0 to 5.
const MedKit* med_kit(double kind);

// Uses one kit of `kind`: one fewer carried, its line in global.msg[0], the
// healing through scr_recoitem, and the eating sounds. The battle's ITEM
// command calls it only for a kind it carries.
void scr_packuse(double kind);

// The eating sounds: a swallow, then 10 frames later the power-up sound
// (or, for `soundtype` 2, the spooky one).
class obj_foodsound : public rt::GameObject {
    RT_OBJECT(obj_foodsound, rt::GameObject)
public:
    double soundtype = 0;
    void fields(rt::Fields& f) override { f("soundtype", soundtype); }
    void onCreate() override;
    void onAlarm(int n) override;
};

}  // namespace qm
