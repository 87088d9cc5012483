// Varero's meeting in room_mines3: he stands in the way, despairs at the
// puzzles and asks the human for help, then steps north out of the way; his
// block moves with him and gives a short reminder afterwards.
#pragma once

#include "scenes/scene_sequencer.h"

namespace qm {

class obj_vareroblock : public SceneSequencer {
    RT_OBJECT(obj_vareroblock, SceneSequencer)
public:
    void onCreate() override;
    void onStep() override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
    void stage(int k, int page) override;
    void say() override;

private:
    void toReminder();
};

}  // namespace qm
