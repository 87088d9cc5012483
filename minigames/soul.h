// The soul of Fortress Climb: a small platformer body. It walks, jumps as
// high as Up is held, falls ever faster (ever more slowly so past its walk
// speed), forgives a late press just after an edge (grace) and remembers an
// early press just before landing (buffer).
//
// Anything that counts as ground or wall derives from obj_mini_solid
// (minigames/blocks.h); the soul asks nothing else of a level, so another
// climbing room may reuse it with its own pieces.
#pragma once

#include "runtime/object.h"

namespace qm {

// The arrow keys of one frame, read directly: the soul ignores W/A/S/D.
struct SoulKeys {
    bool left = false, right = false, up = false;  // held
    bool upPressed = false;                         // went down this frame
};
SoulKeys soul_keys();

class obj_soul_player : public rt::GameObject {
    RT_OBJECT(obj_soul_player, rt::GameObject)
public:
    static constexpr double kJump = 3.5, kWalk = 3.5, kGravity = 0.5;
    static constexpr int kRiseFrames = 15, kGraceFrames = 3, kBufferFrames = 5;

    double xspd = 0, yspd = 0;
    double j_spd = kJump, w_spd = kWalk, grav = kGravity;
    double normal_timer = 0;
    double coyote_timer = -1;
    double exjump_timer = 0;
    double on_vert = 0;

    void onCreate() override;
    void onRoomStart() override;
    void onStep() override;
    void fields(rt::Fields& f) override;

    // One frame of movement with these keys; `frozen` (at the goal) stops
    // walking and jumping but not falling.
    void move(const SoulKeys& k, bool frozen);
    // A solid lies 1 px below.
    bool standing() const;
    // Back to where the run started, shown again (after a death).
    void respawn();

private:
    void jump();
    void fall();
    void blockSideways();
    void rideVertical();
    void blockVertically();
};

}  // namespace qm
