/*
 * Sends two circles round the same rectangle in opposite directions. The loops have to be added to
 * the engine before the attack runs, since each circle looks its loop up by name when created and
 * from then on is moved by the path alone.
 */
#include "attacks/ghosts/path_circles.h"

#include "attacks/ghosts/ghost_scripts.h"
#include "attacks/ghosts/hazards.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "runtime/api.h"
#include "runtime/engine.h"

namespace qm {

void add_hazard_paths(rt::Engine& e) {
    // One rectangle round the box's middle, walked both ways from opposite
    // corners, so that the circles cross.
    e.paths.push_back({"path_hazardcircle_1", {{260, 360}, {380, 360}, {380, 280}, {260, 280}}, true});
    // Goes down first, against the other loop. Each loop is 400 px long, about 133 frames at 3 px
    // a frame.
    e.paths.push_back({"path_hazardcircle_2", {{380, 280}, {380, 360}, {260, 360}, {260, 280}}, true});
}

void hazard_path_circles(bool three) {
    orange_turn(three, 220);
    InnerBox in = inner_box();
    // With the default box, 320 + 40 gives 360, the first point of this circle's loop.
    rt::instance_create<obj_hazardcircle_1>(260, (in.top + in.bottom) / 2 + 40);
    rt::instance_create<obj_hazardcircle_2>(380, 280);
    if (three) hazard_area("spr_hazardarea2");
}

void path_circle::follow(const char* path, rt::Color tint) {
    image_blend = tint;
    depth = depth::bullet;
    sprite_index = spr("spr_hazardcircle");
    image_speed = 0;
    path_start(rt::engine().findPath(path), 3, rt::PathEnd::Restart, true);
}

void obj_hazardcircle_1::onCreate() {
    follow("path_hazardcircle_1", kPurple);
}

void obj_hazardcircle_2::onCreate() {
    follow("path_hazardcircle_2", kRed);
}

}  // namespace qm
