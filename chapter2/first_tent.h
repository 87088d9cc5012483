// The first circus tent, room_circustent1: the guide asks the player to play
// the tent's games for him and walks to his place to watch. Once both games
// have been tried, the game finished last hands the story back here
// (hand_off_to_scene) and he leaves. No guide on the killing route.
#pragma once

#include "scenes/scene_sequencer.h"

namespace qm {

class obj_zavovo_firsttent : public SceneSequencer {
    RT_OBJECT(obj_zavovo_firsttent, SceneSequencer)
public:
    void onCreate() override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;

private:
    void leaveTent();
};

}  // namespace qm
