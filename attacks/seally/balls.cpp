/*
 * Holds the hit rule and the throw arithmetic that the ball classes share.
 */
#include "attacks/seally/balls.h"

#include "battle/depths.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "runtime/api.h"

namespace qm {

void seally_ball::look(const char* sprite) {
    depth = depth::bullet;
    sprite_index = spr(sprite);
    image_speed = 0;
}

// Event 15 goes on to par_attack and the rest are ignored. A ball that is even slightly faded
// costs nothing here.
void seally_ball::onUserEvent(int n) {
    if (n == 15) {
        par_attack::onUserEvent(n);
        return;
    }
    if (n != 0) return;
    obj_heartmove* soul = the_soul();
    if (soul && soul->damaged == 0 && image_alpha == 1) HeartHit(*soul, 4);
}

// Adds up the rise frame by frame: step 0.5 and distance 3 give 0.5 + 1 + 1.5 = 3, so 1.5. The
// step must be above zero, or the loop never ends.
double throw_speed(double step, double distance) {
    double speed = step, sum = step;
    while (sum < distance) {
        speed += step;
        sum += speed;
    }
    return speed;
}

}  // namespace qm
