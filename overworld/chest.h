// The storage box: eight slots of its own (global.ch_item, shared by every
// box and never saved) beside the eight inventory slots. Asked whether to
// use it, the player moves items between the two lists on a transfer screen.
#pragma once

#include <string>

#include "dialogue/links.h"
#include "overworld/solids.h"
#include "runtime/object.h"

namespace qm {

// A solid prop: the player stands beside it to use it.
class obj_chest : public par_solid, public StorageBoxLink {
    RT_OBJECT(obj_chest, par_solid)
public:
    std::string chest = "OFF";  // "OFF" closed, "ON_0" asking, "ON_1" transfer screen open
    double hselected = 0;       // 0 inventory column, 1 box column
    double vselected = 1;       // row 1-8
    double xsel = 35, ysel = 37;  // the cursor heart, relative to the view
    void fields(rt::Fields& f) override {
        f("chest", chest)("hselected", hselected)("vselected", vselected)("xsel", xsel)("ysel", ysel);
    }

    void onCreate() override;
    void onStep() override;
    void onUserEvent(int n) override;
    void onDraw() override;
    std::string linkChest() const override { return chest; }
    void linkSetChest(const std::string& state) override { chest = state; }

private:
    void transfer();
    void resetCursor();
};

}  // namespace qm
