// The boat ride, room_forest14: the player sits in the boat while the water
// slides past in a 20-px cycle and the shores drift by, repeating every 800
// frames. Normal route: the guide beside him opens his heart, with three
// reply pages; killing route: an unseen voice talks instead. Either ride
// ends with a slow fade to room_forest15.
#pragma once

#include "scenes/scene_sequencer.h"

namespace qm {

// The water's pieces: every instance of a child slides with the ride.
class par_water : public rt::GameObject {
    RT_OBJECT(par_water, rt::GameObject)
};

class obj_ridewater : public par_water {
    RT_OBJECT(obj_ridewater, par_water)
public:
    void onCreate() override;
};

class obj_boatride : public SceneSequencer {
    RT_OBJECT(obj_boatride, SceneSequencer)
public:
    double xoff = 0;   // the water's shift, 0 to 19
    double xoff2 = 0;  // the shores' shift, 0 up to 400
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;

private:
    void scroll();
    void normalAct();
    void voiceAct();
    void ashore();
};

}  // namespace qm
