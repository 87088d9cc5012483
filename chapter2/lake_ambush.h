// The lake-bridge ambush in room_forest9. Stepping onto the bridge stops
// the music; water pillars burst up from left to right and tear the bridge
// away, the eighth drops the player into the water and a ninth lifts
// Seally out of the lake; after a "!" her battle begins. Back from it the
// player stands in the water: spared, she squeaks goodbye and the guide
// talks of what comes next; killed, the guide is shaken by her blood; on
// the killing route nobody speaks and the player climbs out by himself.
#pragma once

#include "scenes/scene_sequencer.h"

namespace qm {

class obj_seallybattle : public SceneSequencer {
    RT_OBJECT(obj_seallybattle, SceneSequencer)
public:
    void onStep() override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
    bool waitsForFadein(int k) const override { return k != 0; }
    bool isSequence(int k) const override { return k >= 0 && k <= 2; }

private:
    void buildBridge();
    void backFromBattle();
    void ambush();
    void spared();
    void killed();
    void guideWatches();
};

}  // namespace qm
