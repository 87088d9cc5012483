#include "attacks/zivad/railway.h"

#include <cmath>

#include "battle/depths.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kNear = 244, kHorizon = 90;
constexpr int kSleepers = 7;
constexpr double kSleeperGap = 22;  // px between two sleepers up the track
constexpr int kFade = 76;           // rows of the horizon's fade

}  // namespace

void obj_railway_battlebg::onCreate() { depth = depth::background; }

void obj_railway_battlebg::onDraw() {
    off = std::fmod(off + 0.05, 1.0);
    rt::draw_set_color(rt::make_color_rgb(34, 177, 76));
    rt::draw_line_width(256, kNear, 280, kHorizon, 2);
    rt::draw_line_width(384, kNear, 360, kHorizon, 2);
    for (int i = 0; i < kSleepers; ++i) {
        const double k = i + off, y = kNear - kSleeperGap * k;
        rt::draw_line(256 + 24 * k / 6, y, 640 - 256 - 24 * k / 6, y);
    }
    // The far end of the track sinks into the dark.
    rt::draw_set_color(rt::c_black);
    for (int i = 0; i <= kFade; ++i) {
        rt::draw_set_alpha(1 - double(i) / kFade);
        rt::draw_line(0, kHorizon + i, 640, kHorizon + i);
    }
    rt::draw_set_alpha(1);
    rt::draw_line_width(280, kHorizon, 360, kHorizon, 2);
    rt::draw_set_color(rt::c_white);
}

}  // namespace qm
