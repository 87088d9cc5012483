// The bullies' show on the circus stage. Ruraze and Vudude wait on the
// stage for the guide and the player. On the normal route they taunt the
// guide, light the stage for their show, black it out and start their
// battle; back from it the guide speaks up and they float away. On the
// killing route they mock him until he changes into his true form in a
// pulsing darkness and all three fight the player. A death in that battle
// is counted in the slot's ini: from then on the guide stands changed.
#pragma once

#include <string>
#include <vector>

#include "scenes/scene_sequencer.h"

namespace qm {

class obj_rurazevudude_boss : public SceneSequencer {
    RT_OBJECT(obj_rurazevudude_boss, SceneSequencer)
public:
    double dark = 0;        // a black cover over the room, 0 clear to 1 black
    double dark_mul = 0.5;  // flash level, falling 0.2 a frame; the killing route's darkness follows it
    double flickering = 0;  // 1: random flashes
    double floating = 0;    // 1: the pulse of the guide's change
    double angle = 0;       // degrees of the pulse

    void onCreate() override;
    void onStep() override;
    void onDraw() override {}
    void onDrawEnd() override;
    void fields(rt::Fields& f) override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
    void stage(int k, int page) override;
    bool isSequence(int k) const override { return k >= 0 && k <= 2; }

private:
    void show(int act);
    void aftermath(int act);
    void killing(int act);
    void pulse();
    void talk(const char* text, double style, std::vector<std::string> faces);
    void lightsFade(double fade);
    double lightsFade_ = 0;  // the last fade given to the lights, kept when they are gone
};

}  // namespace qm
