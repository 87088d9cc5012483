#include "chapter1/minecart_scenery.h"

#include <cmath>

#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

// One layer: its picture, height, copy spacing, last copy, speed and bound.
struct Layer {
    const char* sprite;
    double y, every, last, speed, bound;
};
constexpr Layer kRails{"spr_ride_rails", 140, 40, 320, 5, 39};
constexpr Layer kFar{"spr_ride_pillar_far", 0, 80, 400, 1, 79};
constexpr Layer kNear{"spr_ride_pillar_near", 0, 60, 300, 2, 59};
constexpr Layer kFront{"spr_ride_pillar_front", 0, 320, 320, 5, 319};

void drawLayer(const Layer& l, double offset) {
    const int spr = rt::sprite_find(l.sprite);
    for (double x = 0; x <= l.last; x += l.every) rt::draw_sprite(spr, 0, x + offset, l.y);
}

}  // namespace

void RideScenery::scroll(double& offset, double speed, double bound) const {
    offset -= speed * speed_mul;
    if (std::fabs(offset) > bound) offset = 0;
}

void RideScenery::slowDown() {
    if (slowdown == 1) speed_mul = std::max(0.0, speed_mul - 0.025);
    if (speed_mul < 1e-9) speed_mul = 0;
}

// The room's tiles are the still picture of the ride; this draws it moving.
void obj_minecart_env::onCreate() {
    for (double d : {1000000.0, 10000000.0, 10000001.0, -101.0}) rt::engine().tileLayerDelete(d);
    depth = 1000000;
}

void obj_minecart_env::onStep() {
    scroll(x_offset[0], kRails.speed, kRails.bound);
    scroll(x_offset[1], kFar.speed, kFar.bound);
    scroll(x_offset[2], kNear.speed, kNear.bound);
    slowDown();
}

void obj_minecart_env::onDraw() {
    drawLayer(kRails, x_offset[0]);
    drawLayer(kFar, x_offset[1]);
    drawLayer(kNear, x_offset[2]);
}

void obj_minecart_front::onCreate() { depth = -101; }  // in front of the riders

// Once Zivad's battle has begun these pillars stand still.
void obj_minecart_front::onStep() {
    if (global.flag[7] != 0) return;
    scroll(x_offset3, kFront.speed, kFront.bound);
    slowDown();
}

void obj_minecart_front::onDraw() { drawLayer(kFront, x_offset3); }

}  // namespace qm
