// Kestrin's talks on the way to the office, each when its room is entered:
// near the exit she cheers that it is only a few flights of stairs away
// (until the bomb king's battle has been fought), and before Varero's
// office she says they must search it for proof first.
#pragma once

#include "scenes/scene_sequencer.h"

namespace qm {

class obj_kestrinalmost : public SceneSequencer {
    RT_OBJECT(obj_kestrinalmost, SceneSequencer)
public:
    void onCreate() override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
};

class obj_kestrinmines16 : public SceneSequencer {
    RT_OBJECT(obj_kestrinmines16, SceneSequencer)
public:
    void onCreate() override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
};

}  // namespace qm
