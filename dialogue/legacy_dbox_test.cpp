/*
 * Redraws one divided box whose far corner follows the clamped mouse pointer.
 */
#include "dialogue/legacy_dbox_test.h"

#include <algorithm>

#include "dialogue/box_helpers.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kCorner = 50, kInside = 64;

}  // namespace

void obj_dbox_test::onDraw() {
    // std::clamp needs an upper bound no lower than the first; std::max keeps that true in rooms
    // under 128 px.
    const double mx = std::clamp(rt::mouse_x(), kInside, std::max(kInside, rt::room_width() - kInside));
    const double my = std::clamp(rt::mouse_y(), kInside, std::max(kInside, rt::room_height() - kInside));
    // A margin from the view's right edge: 200 px into a 320 px view gives 120.
    const double right = rt::view_wview() - (mx - rt::view_xview());
    const double bottom = my - rt::view_yview();
    draw_dbox_separated2(kCorner, kCorner, right, bottom, rt::c_white, rt::c_black, 3, "X", (kCorner + right) / 4, 0);
}

}  // namespace qm
