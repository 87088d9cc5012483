// Attack 4: two circles run round their loops through the box at 3 px a
// frame; the three ghosts add the hurting band along the box's edges.
#pragma once

#include "battle/bullets.h"

namespace rt {
class Engine;
}

namespace qm {

// The two loops, each starting where its circle is made.
void add_hazard_paths(rt::Engine& e);

class path_circle : public par_attack {
    RT_OBJECT(path_circle, par_attack)
protected:
    void follow(const char* path, rt::Color tint);
};

class obj_hazardcircle_1 : public path_circle {
    RT_OBJECT(obj_hazardcircle_1, path_circle)
public:
    void onCreate() override;
};

class obj_hazardcircle_2 : public path_circle {
    RT_OBJECT(obj_hazardcircle_2, path_circle)
public:
    void onCreate() override;
};

}  // namespace qm
