/*
 * Steers an invisible target that the view follows during a scene. The scene creates it, then sets
 * speeds and aims through the free functions, and onStep moves each axis on its own until it rests
 * on its aim.
 */
#include "overworld/camera.h"

#include <cmath>

#include "runtime/api.h"

namespace qm {

namespace {

// Moves `pos` toward `aim` by `speed` without passing it; true when it rests there.
bool approach(double& pos, double aim, double speed) {
    // From 0 toward 7 at speed 3 the position goes 3, 6, then lands on 7, since the last gap is
    // within one step.
    if (std::abs(aim - pos) > speed) {
        pos += aim > pos ? speed : -speed;
        return false;
    }
    pos = aim;
    return true;
}

}  // namespace

void obj_camera_custom::onCreate() {
    // Aiming at its own place keeps a new target still until a scene sets a goal.
    Xaim = x;
    Yaim = y;
    visible = false;
}

void obj_camera_custom::onStep() {
    if (approach(y, Yaim, Yspd)) posY = 0;
    if (approach(x, Xaim, Xspd)) posX = 0;
}

void scr_camera_set_cutscene() {
    auto* cam = rt::instance_create<obj_camera_custom>(rt::view_xview() + rt::view_wview() / 2,
                                                       rt::view_yview() + rt::view_hview() / 2);
    cam->camtype = "Cutscene";
    rt::engine().followInstance(cam->id);
}

void scr_camera_set_player() {
    rt::instance_destroy_all<obj_camera_custom>();
    rt::engine().followInstance(-1);  // the room's own follow: the player
}

void scr_camera_set_speed(double v) {
    // Movement reads only Xspd and Yspd; spd is kept equal beside them.
    rt::with<obj_camera_custom>([v](obj_camera_custom& c) { c.spd = c.Xspd = c.Yspd = v; });
}

void scr_camera_set_Xaim(double v) {
    rt::with<obj_camera_custom>([v](obj_camera_custom& c) { c.Xaim = v; });
}

void scr_camera_set_Yaim(double v) {
    rt::with<obj_camera_custom>([v](obj_camera_custom& c) { c.Yaim = v; });
}

}  // namespace qm
