// Varero's four hexagons: two pairs start at the two ends on two of the three
// lines, run toward each other and cross; once they have swapped ends each
// pair picks two new lines, slides onto them, and runs back.
#pragma once

#include <array>

#include "attacks/varero/shapes.h"

namespace qm {

void atk_varero_5();

// Picks the lines; it leaves with its turn.
class obj_fourhexs : public par_attack_fake {
    RT_OBJECT(obj_fourhexs, par_attack_fake)
public:
    std::array<double, 3> hex_locs{};                  // the lines' heights, top to bottom
    std::array<std::array<double, 2>, 2> hex_y{};      // by side, then index: the target line
    void fields(rt::Fields& f) override { f("hex_locs", hex_locs)("hex_y", hex_y); }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    // Every hexagon stops where it is (a right-moving one has reached the end).
    void stopAll();
};

class obj_varero_hexagon_3 : public VareroShape {
    RT_OBJECT(obj_varero_hexagon_3, par_attack_fake)
public:
    double side = 0, index = 0;
    double heading = 0, last_dir = 0;
    double align = 0, yy = 0, xspd = 0;
    int owner = rt::noone;  // the obj_fourhexs of this turn, by id
    void fields(rt::Fields& f) override {
        f("side", side)("index", index)("heading", heading)("last_dir", last_dir)("align", align)("yy", yy);
        f("xspd", xspd)("owner", owner);
    }
    void onCreate() override;

protected:
    void move() override;
};

}  // namespace qm
