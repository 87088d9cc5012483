/*
 * Places a projectile on one side of the room, aimed at the soul, and then flies it along its
 * picture angle until a shield stops it or the turn ends.
 */
#include "attacks/forest/side_shots.h"

#include <cmath>

#include "attacks/turn.h"
#include "battle/depths.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "runtime/api.h"

namespace qm {

void side_shot(const rt::TypeInfo& type, int k, const obj_heartmove& soul) {
    double a = 90.0 * k;
    // Rounding leaves exact 0, 1 or -1. For k 0 the start is (640, soul.y), for k 1 (320, 0), for
    // k 2 (-20, soul.y) and for k 3 (320, twice soul.y).
    double px = 320 + 320 * std::round(std::cos(a * M_PI / 180)) - (k == 2 ? 20 : 0);
    double py = soul.y - soul.y * std::round(std::sin(a * M_PI / 180));
    if (rt::GameObject* shot = create_named(type.name, px, py)) shot->image_angle = std::fmod(a + 180, 360);
}

void side_projectile::onCreate() {
    depth = depth::bullet;
    sprite_index = spr(sprite());
    image_speed = 0;
    image_index = 0;
}

void side_projectile::onStep() {
    if (leave_with_turn(*this)) return;
    double dir = image_angle;
    x += spd * std::round(std::cos(dir * M_PI / 180));
    y -= spd * std::round(std::sin(dir * M_PI / 180));
    obj_heartmove* soul = the_soul();
    if (!soul) return;
    double gap = rt::distance_to_object(*this, *soul);
    // The move is already done, so the new speed counts from the next step.
    if (slows() && gap <= 54) spd = 4;
    if (gap < 46 && ShieldBlock(*soul, dir, upsideDown())) {
        shield_blocked(*soul);
        destroy();
    }
}

}  // namespace qm
