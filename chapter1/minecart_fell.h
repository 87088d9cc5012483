// After the fall, in room_mines9: Kestrin's short talk about being lost in
// the deepest part of the mines plays once; then she stays behind as a talk
// point with its last page, until she has gone on to the conveyor room.
#pragma once

#include "scenes/scene_sequencer.h"

namespace qm {

class obj_minecart_fell : public SceneSequencer {
    RT_OBJECT(obj_minecart_fell, SceneSequencer)
public:
    void onCreate() override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
};

}  // namespace qm
