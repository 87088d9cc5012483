// The second bully scene in room_forest11, behind the circus tents. Normal
// route: Ruraze and Vudude laugh over a story, trade compliments and go off
// to beat the guide up; the guide despairs and fades away. Killing route:
// Ruraze throws the guide out of his house, Vudude echoing him; when the
// box closes the bullies walk off and the guide fades. Touch-triggered;
// alarm 0 plays the normal route, alarm 1 the killing route.
#pragma once

#include "scenes/scene_sequencer.h"

namespace qm {

class obj_rurazevudude_second : public SceneSequencer {
    RT_OBJECT(obj_rurazevudude_second, SceneSequencer)
public:
    void onCreate() override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
    void stage(int k, int page) override;

private:
    void normalAct();
    void killingAct();
    void talk(const char* text, std::initializer_list<const char*> faces);
    void finish();
};

}  // namespace qm
