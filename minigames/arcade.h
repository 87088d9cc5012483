// The arcade tent's Fortress Climb cabinet: asked from below, it offers a
// game and sends the player to the title room, to come back to this spot.
#pragma once

#include "minigames/table_trigger.h"

namespace qm {

class obj_fortressclimb_play : public AskedFromBelow {
    RT_OBJECT(obj_fortressclimb_play, AskedFromBelow)
public:
    void onCreate() override;
    void onDraw() override;

protected:
    void runAct(int k) override;
};

}  // namespace qm
