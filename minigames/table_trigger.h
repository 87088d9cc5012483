// How the circus games are started: Confirm by a player who may talk
// (no box, no menu, free to move), against the game's box. The arcade's machines and the flipped
// tables answer only from below, facing up.
#pragma once

#include "runtime/object.h"
#include "scenes/scene_sequencer.h"

namespace qm {

// Confirm this frame, the player free, standing within 3 px below `obj`
// and facing up.
bool confirmed_from_below(const rt::GameObject& obj);
// Confirm this frame, the player free and facing `obj` from any side
// within 3 px, or overlapping it.
bool confirmed_facing(const rt::GameObject& obj);

// A machine or table asked from below: while idle, a Confirm from below
// arms its act sequence.
class AskedFromBelow : public SceneSequencer {
    RT_OBJECT(AskedFromBelow, SceneSequencer)
public:
    void onStep() override;

protected:
    bool waitsForFadein(int) const override { return false; }
};

}  // namespace qm
