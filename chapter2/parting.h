// Kestrin's parting at the forest's edge, room_tundra1. She has one more
// errand in Rimeholt and sends the player ahead through the woods to the
// clock factory: she walks a few steps, warns him of the cold, vaults the
// snow and runs off east. On the killing route she reproaches him for the
// mines' dead instead, backs away frightened and leaves.
#pragma once

#include "scenes/scene_sequencer.h"

namespace qm {

class obj_rimeholtentrance : public SceneSequencer {
    RT_OBJECT(obj_rimeholtentrance, SceneSequencer)
public:
    void onCreate() override;
    // User event 1: Kestrin's walk has ended.
    void onUserEvent(int n) override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
    void say() override;

private:
    void farewell();
    void reproach();
};

}  // namespace qm
