/*
 * Moves the engine's view a little each step between the view found at creation and a half-size
 * one centred on this object. onCreate() fixes both ends and the speeds; onStep() heads for the
 * end that turn selects, so turn can change even in mid-zoom.
 */
#include "chapter2/camera_zoom.h"

#include <algorithm>

#include "runtime/api.h"
#include "runtime/engine.h"

namespace qm {

namespace {

constexpr double kZoomFrames = 11;

// One step of `v` from `from` toward `to` by `step`, never past `to`.
double toward(double v, double to, double step) { return v < to ? std::min(v + step, to) : std::max(v - step, to); }

}  // namespace

void obj_camerazoom::onCreate() {
    visible = false;
    const rt::RoomView& v = rt::engine().view();
    wd = my_wd = v.w;
    ht = my_ht = v.h;
    target_wd = wd / 2;
    target_ht = ht / 2;
    // Size and position each cover their whole distance in the same 11 steps, so they arrive
    // together: a width of 320 shrinks to 160 by about 14.5 a step.
    speed_wd = (wd - target_wd) / kZoomFrames;
    speed_ht = (ht - target_ht) / kZoomFrames;
    xx = v.x;
    yy = v.y;
    target_x = x - target_wd / 2;
    target_y = y - target_ht / 2;
    sp_x = std::abs(target_x - xx) / kZoomFrames;
    sp_y = std::abs(target_y - yy) / kZoomFrames;
}

void obj_camerazoom::fields(rt::Fields& f) {
    f("my_wd", my_wd)("my_ht", my_ht)("target_wd", target_wd)("target_ht", target_ht)("xx", xx)("yy", yy);
    f("target_x", target_x)("target_y", target_y)("turn", turn)("speed_mul", speed_mul);
}

void obj_camerazoom::onStep() {
    rt::RoomView& v = rt::engine().view();
    const bool in = turn == 0;
    my_wd = toward(my_wd, in ? target_wd : wd, speed_wd * speed_mul);
    my_ht = toward(my_ht, in ? target_ht : ht, speed_ht * speed_mul);
    v.x = toward(v.x, in ? target_x : xx, sp_x * speed_mul);
    v.y = toward(v.y, in ? target_y : yy, sp_y * speed_mul);
    v.w = my_wd;
    v.h = my_ht;
}

}  // namespace qm
