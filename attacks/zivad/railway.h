// The minecart battle's background: two green rails running up to a
// horizon that fades into the dark, with sleepers sliding toward it.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_railway_battlebg : public rt::GameObject {
    RT_OBJECT(obj_railway_battlebg, rt::GameObject)
public:
    double off = 0;  // the sleepers' phase, 0 up to 1
    void fields(rt::Fields& f) override { f("off", off); }
    void onCreate() override;
    void onDraw() override;
};

}  // namespace qm
