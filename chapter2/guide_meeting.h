// Meeting the ghost guide in room_forest2: Zavovo dashes out with a shout
// and a "!", laughs at the player's face, then owns up that he has no
// friends and scares nobody. The player's answer (either row says the
// same) makes him the player's guide, who walks ahead out of the room; on
// the killing route both answers wound him, and he leaves alone.
#pragma once

#include "scenes/scene_sequencer.h"

namespace qm {

class obj_zavovomeet : public SceneSequencer {
    RT_OBJECT(obj_zavovomeet, SceneSequencer)
public:
    void onCreate() override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
    void stage(int k, int page) override;
    bool waitsForFadein(int) const override { return false; }

private:
    void confess();
};

}  // namespace qm
