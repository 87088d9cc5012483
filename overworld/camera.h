// The cut-scene camera: a target that a scene steers while the view follows
// it instead of the player.
#pragma once

#include <string>

#include "runtime/object.h"

namespace qm {

class obj_camera_custom : public rt::GameObject {
    RT_OBJECT(obj_camera_custom, rt::GameObject)
public:
    std::string camtype;  // the game's `type`: "Cutscene" when a scene made it (type() names the class)
    double spd = 3, Xspd = 3, Yspd = 3;
    double Xaim = 0, Yaim = 0;  // the goal, in room pixels
    double posX = 0, posY = 0;
    void fields(rt::Fields& f) override {
        f("camtype", camtype)("spd", spd)("Xspd", Xspd)("Yspd", Yspd)("Xaim", Xaim)("Yaim", Yaim)("posX", posX);
        f("posY", posY);
    }
    void onCreate() override;
    void onStep() override;
};

// A target at the centre of the view, followed from now on.
void scr_camera_set_cutscene();
// Removes the target and follows the player again.
void scr_camera_set_player();
// Speed of the target (9999 jumps to the goal on the next frame); nothing without a target.
void scr_camera_set_speed(double v);
void scr_camera_set_Xaim(double v);
void scr_camera_set_Yaim(double v);

}  // namespace qm
