// The laser barriers across the ice and the switch that swaps them. A lit
// laser sends a block back to its start; the switch, pressed for the player
// by the ghost guide, darkens the lit lasers and lights the dark ones.
#pragma once

#include "runtime/object.h"

namespace qm {

// Frame 0 lit, 1 dark. Placed upright and stretched down over the cells it
// bars (image_yscale); its end caps keep their size.
class obj_icelaser : public rt::GameObject {
    RT_OBJECT(obj_icelaser, rt::GameObject)
public:
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onDraw() override;
};

// The same laser lying across, stretched to the right (image_xscale).
class obj_hicelaser : public obj_icelaser {
    RT_OBJECT(obj_hicelaser, obj_icelaser)
public:
    void onCreate() override;
    void onDraw() override;
};

class obj_iceswitch : public rt::GameObject {
    RT_OBJECT(obj_iceswitch, rt::GameObject)
public:
    double on = 0;
    double dis = 0;  // 1: dead, the puzzle solved

    void onCreate() override;
    void fields(rt::Fields& f) override { f("on", on)("dis", dis); }
    void onRoomStart() override;
    void onStep() override;
};

}  // namespace qm
