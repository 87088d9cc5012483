// The ghost guide by the king's face: it praises the puzzle, then, when
// talked to again, encourages the player, and after that offers to solve it
// for them. Accepted, it walks round the board, puts the face right and
// goes north through the opened way.
#pragma once

#include "scenes/scene_sequencer.h"

namespace qm {

class obj_puzzlezavovo_3 : public SceneSequencer {
    RT_OBJECT(obj_puzzlezavovo_3, SceneSequencer)
public:
    void onCreate() override;
    void onStep() override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
    bool waitsForFadein(int) const override { return false; }

private:
    void talk(const char* text);
    void offerSkip();
    void answer();
    void solveFace();
    void walkAway();
};

}  // namespace qm
