// The first meeting in room_area1_2: Kestrin stops the player, introduces
// herself and attacks (the spear tutorial); back from the battle she is
// sorry, asks the player something and walks off north.
#pragma once

#include "runtime/object.h"
#include "scenes/scene_sequencer.h"

namespace qm {

// Kestrin standing in the hall; only the meeting moves her.
class obj_kestrin_1 : public rt::GameObject {
    RT_OBJECT(obj_kestrin_1, rt::GameObject)
public:
    void onCreate() override;
};

// The band across the hall that starts the meeting when touched.
class obj_kestrintrigger : public SceneSequencer {
    RT_OBJECT(obj_kestrintrigger, SceneSequencer)
public:
    void onCreate() override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
    bool waitsForFadein(int) const override { return false; }

private:
    void talk(const char* text);
};

}  // namespace qm
