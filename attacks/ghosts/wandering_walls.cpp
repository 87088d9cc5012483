/*
 * Adds a shared sideways drift to the two walls. An invisible helper waits until both stand,
 * counts 15 frames, then writes the same offset into both, so the gap between them keeps its
 * width.
 */
#include "attacks/ghosts/wandering_walls.h"

#include <cmath>

#include "attacks/ghosts/ghost_scripts.h"
#include "attacks/ghosts/hazards.h"
#include "attacks/ghosts/walls.h"
#include "runtime/api.h"

namespace qm {

void hazard_wandering_walls(bool three) {
    place_walls(three, 390 - 50);
    rt::instance_create<obj_hazardslides_shift>(0, 0);
}

void obj_hazardslides_shift::onCreate() { visible = false; }

void obj_hazardslides_shift::onStep() {
    if (start == 0 && walls_stopped()) {
        alarm[0] = 15;
        start = 1;
    }
    if (start != 2) return;
    auto* left = rt::instance_first<obj_hazardslide_1>();
    auto* right = rt::instance_first<obj_hazardslide_2>();
    if (!left || !right) return;
    InnerBox in = inner_box();
    // Walls that stopped 30 px in may shift less than 30 either way. Once this fails xx no longer
    // changes, so the drift ends for good.
    if (left->start - std::fabs(left->xx) > in.left && right->start + std::fabs(right->xx) < in.right) {
        // Direction 0 gives 1 and 180 gives -1.
        double step = std::round(std::cos(direction() * M_PI / 180));
        left->xx += step;
        right->xx += step;
    }
}

void obj_hazardslides_shift::onAlarm(int n) {
    if (n != 0) return;
    start = 2;
    set_direction(rt::choose({0.0, 180.0}));
    alarm[0] = 10;
}

}  // namespace qm
