// Varero's hexagon snake: seven hexagons set off one after another along the
// bottom line and wind up and down through the three lines, turning at the
// box sides.
#pragma once

#include "attacks/varero/shapes.h"

namespace qm {

void atk_varero_4();

class obj_varero_hexagon_2 : public VareroShape {
    RT_OBJECT(obj_varero_hexagon_2, par_attack_fake)
public:
    double line = -1;       // -1 bottom, 0 middle, 1 top
    double line_dir = 90;   // 90 climbing, 270 descending
    double last_dir = 0;    // its way along the line before it turned
    double active = 0;
    double heading = 0;     // 0 right, 90 up, 180 left, 270 down
    void fields(rt::Fields& f) override {
        f("line", line)("line_dir", line_dir)("last_dir", last_dir)("active", active)("heading", heading);
    }
    void onCreate() override;
    void onAlarm(int n) override;

protected:
    void move() override;

private:
    void turnOntoNextLine();
};

}  // namespace qm
