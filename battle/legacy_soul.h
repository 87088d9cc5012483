// An earlier soul, which no battle of the game creates: free in the box, on
// three rows or three columns with free movement along them, or on a 3 by
// 3 grid of crossings moved a press at a time. It has no shield, platform
// or heat modes; every bullet costs 2 to 4 HP and is removed.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_heartmove_new : public rt::GameObject {
    RT_OBJECT(obj_heartmove_new, rt::GameObject)
public:
    static constexpr double kSpeed = 4, kEdge = 4, kApart = 42, kGlide = 12;
    double mode = 0;  // 0 free, 1 rows, 1.5 columns, 1.75 the grid
    double row = 1, column = 1;  // the line (0 to 2) of the rows, columns and grid
    void fields(rt::Fields& f) override { f("mode", mode)("row", row)("column", column); }

    void onCreate() override;
    void onStep() override;

private:
    void followTrait();
    void free(bool alongX, bool alongY);
    void glide(double& pos, double target);
    void hits();
};

}  // namespace qm
