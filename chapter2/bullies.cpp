#include "chapter2/bullies.h"

#include <cmath>

#include "core/helpers.h"
#include "overworld/travel.h"
#include "runtime/api.h"

namespace qm {

namespace {

const char* const kRuraze[4] = {"spr_ruraze_right", "spr_ruraze_back", "spr_ruraze_left", "spr_ruraze_front"};
const char* const kVudude[4] = {"spr_vudude_right", "spr_vudude_back", "spr_vudude_left", "spr_vudude_front"};

}  // namespace

void BullyActor::onCreate() {
    image_speed = 0.2;
    dirs = 0;
    sprite_index = sectorSprite(270);
}

void BullyActor::onStep() {
    scr_depth(*this);
    if (dirs == 1) sprite_index = sectorSprite(direction());
    if (rt::place_meeting<obj_door>(*this, x, y)) destroy();
}

// Sectors of 90 degrees centred on the four facings: up to 45 right, up to
// 135 up, up to 225 left, up to 315 down, and right again above.
int BullyActor::sectorSprite(double facing) const {
    const double d = std::fmod(std::fmod(facing, 360) + 360, 360);
    const int sector = d <= 45 ? 0 : d <= 135 ? 1 : d <= 225 ? 2 : d <= 315 ? 3 : 0;
    return rt::sprite_find(facings()[sector]);
}

const char* const* obj_ruraze_1::facings() const { return kRuraze; }
const char* const* obj_vudude_1::facings() const { return kVudude; }

}  // namespace qm
