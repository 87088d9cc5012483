// The first bully scene in the glade of room_forest5. The player and the
// guide overhear Ruraze and Vudude boast and decide to go and beat Zavovo
// up; when they have gone the guide hopes they will not be found and walks
// on ahead. On the killing route the player comes upon the two tormenting
// the guide, who flees at their threat before they wander off.
#pragma once

#include "scenes/scene_sequencer.h"

namespace qm {

class obj_rurazevudude_meet : public SceneSequencer {
    RT_OBJECT(obj_rurazevudude_meet, SceneSequencer)
public:
    void onCreate() override;
    void onStep() override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
    void stage(int k, int page) override;

private:
    void overheard();
    void torment();
};

}  // namespace qm
