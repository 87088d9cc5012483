// What is left when a monster leaves: obj_spared, a faded still copy of a
// spared monster, and obj_vaporizer, the dust of a killed one: two frames
// after it is made, the monster's hurt sprite turns into white pixels
// (obj_whtpxlgrav) on a 2 px grid wherever the sprite's mask is solid,
// which float up and fade out.
#pragma once

#include <vector>

#include "runtime/object.h"

namespace qm {

class obj_spared : public rt::GameObject {
    RT_OBJECT(obj_spared, rt::GameObject)
public:
    void onCreate() override;
};

class obj_vaporizer : public rt::GameObject {
    RT_OBJECT(obj_vaporizer, rt::GameObject)
public:
    double hstart = 0, hlast = 0, vstart = 0, vlast = 0;
    void fields(rt::Fields& f) override { f("hstart", hstart)("hlast", hlast)("vstart", vstart)("vlast", vlast); }
    void onCreate() override;
    void onAlarm(int n) override;
    // The points of the 2 px grid over the sprite's box that its mask covers.
    std::vector<std::pair<double, double>> dustPoints() const;
};

class obj_whtpxlgrav : public rt::GameObject {
    RT_OBJECT(obj_whtpxlgrav, rt::GameObject)
public:
    void onCreate() override;
    void onAlarm(int n) override;
    void onOutsideRoom() override;
};

obj_spared* create_spared(double x, double y, int sprite);
// The dust of a killed monster whose hurt sprite is `sprite`.
obj_vaporizer* create_vaporizer(double x, double y, int sprite);

}  // namespace qm
