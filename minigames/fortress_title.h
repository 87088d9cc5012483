// Fortress Climb's title room: the picture fades in over its two-entry menu;
// "Begin Game" fades to the run, "Exit" back to the arcade tent.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_fortressclimb_title : public rt::GameObject {
    RT_OBJECT(obj_fortressclimb_title, rt::GameObject)
public:
    double selected = 0;

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void fields(rt::Fields& f) override { f("selected", selected); }
};

}  // namespace qm
