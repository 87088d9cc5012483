// The scooter scene in room_mines5a: Varero drives round in circles,
// wondering where his workers went, and talks with Kestrin, who tells him
// the news of the virus and promises help. The scene object also flips
// every laser of the room once a second for as long as it exists.
#pragma once

#include "scenes/scene_sequencer.h"

namespace qm {

class obj_vareroscooter : public SceneSequencer {
    RT_OBJECT(obj_vareroscooter, SceneSequencer)
public:
    void onCreate() override;
    void onAlarm(int k) override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
    void stage(int k, int page) override;
    bool isSequence(int k) const override { return k == 0; }
};

}  // namespace qm
