// The arrival at the circus in room_forest10: the guide announces the
// underground's yearly circus, confides that only here is he happy, and
// walks up into the great tent; then the game saves itself. On the killing
// route the arrival only marks itself done.
#pragma once

#include "scenes/scene_sequencer.h"

namespace qm {

class obj_zavovo_tententrance : public SceneSequencer {
    RT_OBJECT(obj_zavovo_tententrance, SceneSequencer)
public:
    double waited = 0;  // frames the last act has waited for the guide to go
    void onCreate() override;
    void fields(rt::Fields& f) override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;

private:
    void finish();
};

}  // namespace qm
