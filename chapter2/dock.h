// The boat dock in room_forest13: the guide invites the player to his
// favourite attraction, and the launch point at the jetty takes him on the
// boat ride. Until the ride has been taken the ladders up the bank are gone.
#pragma once

#include "scenes/scene_sequencer.h"

namespace qm {

class obj_zavovoboats : public SceneSequencer {
    RT_OBJECT(obj_zavovoboats, SceneSequencer)
public:
    void onCreate() override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
    // The invitation opens while the room still fades in.
    bool waitsForFadein(int) const override { return false; }
};

// Used from its left, facing right: Confirm fades to the boat ride. Only
// while the player may move and no box or menu is open, so the Confirm
// that closes a box never also launches the boat.
class obj_boatride_start : public rt::GameObject {
    RT_OBJECT(obj_boatride_start, rt::GameObject)
public:
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;
};

}  // namespace qm
