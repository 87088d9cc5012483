// A soft-lock: the player stands in a play room unable to move while
// nothing that may hold him (a text box, a fade, a scene, a battle) does.
#pragma once

namespace soak {

class SoftLockWatch {
public:
    static constexpr long kLimit = 3000;  // frames
    // Looks at the running game after a frame; true once the player has
    // been held for kLimit frames with nothing holding him.
    bool stuckAfterFrame();
    long heldFrames() const { return held_; }

private:
    long held_ = 0;
};

}  // namespace soak
