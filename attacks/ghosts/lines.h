// Attack 2: lines that sweep the box together. The purple and red lines
// move sideways as one group, the aqua lines up and down as another; when
// any line of a group would reach an edge within two steps, the whole
// group turns, so the lines keep their distances.
#pragma once

#include "attacks/ghosts/hazards.h"
#include "battle/bullets.h"

namespace qm {

class sideways_line : public par_hazardline {
    RT_OBJECT(sideways_line, par_hazardline)
public:
    void onStep() override;

protected:
    void look(rt::Color tint);
};

class obj_hazardline_blue : public sideways_line {
    RT_OBJECT(obj_hazardline_blue, sideways_line)
public:
    void onCreate() override { look(kPurple); }
};

class obj_hazardline_orange : public sideways_line {
    RT_OBJECT(obj_hazardline_orange, sideways_line)
public:
    void onCreate() override { look(kRed); }
};

class obj_hazardline_aqua : public par_hazardline_vert {
    RT_OBJECT(obj_hazardline_aqua, par_hazardline_vert)
public:
    void onCreate() override;
    void onStep() override;
};

}  // namespace qm
