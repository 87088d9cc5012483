// The ghosts' battle pictures. The brothers and 斯密祈 bob gently and, when
// their battle ends, rise and fade; the guide watching the circus battle
// bobs beside his small, empty bubble.
#pragma once

#include "battle/pictures.h"

namespace qm {

class ghost_picture : public obj_battlepicture {
    RT_OBJECT(ghost_picture, obj_battlepicture)
public:
    double angle = 0;
    double fadeaway = 0;  // 1 once the battle ends
    void fields(rt::Fields& f) override { f("angle", angle)("fadeaway", fadeaway); }
    void onCreate() override;
    void onStep() override;
};

class obj_battleruraze : public ghost_picture {
    RT_OBJECT(obj_battleruraze, ghost_picture)
};

class obj_battlevudude : public ghost_picture {
    RT_OBJECT(obj_battlevudude, ghost_picture)
};

class obj_battlesnotch : public ghost_picture {
    RT_OBJECT(obj_battlesnotch, ghost_picture)
};

class obj_battlezavovo : public obj_battlepicture {
    RT_OBJECT(obj_battlezavovo, obj_battlepicture)
public:
    double angle = 0;
    int my_blcon = -4;
    void fields(rt::Fields& f) override { f("angle", angle)("my_blcon", my_blcon); }
    void onCreate() override;
    void onStep() override;
};

}  // namespace qm
