// Varero's first turn: the screen shakes to a cymbal roll, a bell rings, a
// purple aura bursts from the soul, and from then on the soul lives on the
// three purple lines.
#pragma once

#include "runtime/object.h"

namespace qm {

void atk_varero_0();

// Outlives the turn it ends, so that the battle music comes back.
class obj_vareros_purpliser : public rt::GameObject {
    RT_OBJECT(obj_vareros_purpliser, rt::GameObject)
public:
    double add = 0;       // the shake's strength in px
    double waited = 0;    // frames the conversion has waited for the cymbal
    double cymbal = 0;    // frames the cymbal lasts, 0 when it could not start
    void fields(rt::Fields& f) override { f("add", add)("waited", waited)("cymbal", cymbal); }
    void onCreate() override;
    void onAlarm(int n) override;

private:
    void shake();
    bool cymbalDone() const;
    void convert();
};

class obj_purplesoul_aura : public rt::GameObject {
    RT_OBJECT(obj_purplesoul_aura, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
};

}  // namespace qm
