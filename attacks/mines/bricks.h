// 街机怪's attack: three rows of bricks hang at the top of the box; the soul
// is the paddle that keeps a shard in play. A shard that falls past it costs
// 4 HP and starts again from the middle.
#pragma once

#include "battle/bullets.h"

namespace qm {

void atk_arc_ade();

class obj_arc_ade_block : public par_attack_fake {
    RT_OBJECT(obj_arc_ade_block, par_attack_fake)
public:
    void onCreate() override;
    void onStep() override;
};

// The half bricks at the ends of the middle row: the shard passes them.
class obj_arc_ade_halfblock : public par_attack_fake {
    RT_OBJECT(obj_arc_ade_halfblock, par_attack_fake)
public:
    void onCreate() override;
    void onStep() override;
};

class obj_arc_ade_shard : public par_attack_fake {
    RT_OBJECT(obj_arc_ade_shard, par_attack_fake)
public:
    double spd = 3;
    void fields(rt::Fields& f) override { f("spd", spd); }
    void onCreate() override;
    void onStep() override;

private:
    void serve();
    void walls();
    void paddle();
    void bricks();
};

}  // namespace qm
