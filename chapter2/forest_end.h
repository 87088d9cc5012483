// The end of the chapter at the forest's end. On the normal route the
// guide drops in with a scream, scares the player at last, says goodbye,
// hands over his device and points the way on; the screen fades to Vuz's
// house. On the killing route an unseen voice speaks, knowing whether the
// player died on the stage, and the flower rises and names himself; the
// game cuts to the credits. Nothing is stored: each visit can play it again.
#pragma once

#include "runtime/object.h"
#include "scenes/scene_sequencer.h"

namespace qm {

class obj_forestend : public SceneSequencer {
    RT_OBJECT(obj_forestend, SceneSequencer)
public:
    void onCreate() override;
    void onStep() override;

protected:
    void runAct(int k) override;
    void stage(int k, int page) override;
    bool waitsForFadein(int) const override { return false; }

private:
    void farewell(int act);
    void voice(int act);
    void talk(const char* text, double style, BoxAt at);
    bool gaveDevice_ = false;  // the device's sound plays once, with or without the guide
};

// The flower: unseen until he rises from the ground, then standing.
class obj_bramkin : public rt::GameObject {
    RT_OBJECT(obj_bramkin, rt::GameObject)
public:
    void onCreate() override;
    void onAnimationEnd() override;
    // Rises from the ground.
    void rise();
};

}  // namespace qm
