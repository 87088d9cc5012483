// The mines' one-time pickups and the ticket machine. A pickup is a picture
// with a talk object on it: talking to it shows its two pages and puts its
// item into the inventory, once for the whole game. The ticket machine
// sells one show ticket for 15 G through a yes/no question.
#pragma once

#include <string_view>

#include "chapter1/talk_point.h"
#include "overworld/solids.h"
#include "runtime/object.h"
#include "scenes/scene_sequencer.h"

namespace qm {

// The pictures under the pickups' talk objects.
class PickupPicture : public rt::GameObject {
    RT_OBJECT(PickupPicture, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;

protected:
    virtual const char* picture() const = 0;
};
class obj_exotic : public PickupPicture {
    RT_OBJECT(obj_exotic, PickupPicture)
    const char* picture() const override { return "spr_exotic"; }
};
class obj_spaghett : public PickupPicture {
    RT_OBJECT(obj_spaghett, PickupPicture)
    const char* picture() const override { return "spr_spaghett"; }
};

class Pickup : public TalkPoint {
    RT_OBJECT(Pickup, TalkPoint)
public:
    void onStep() override;
    void onUserEvent(int n) override;

protected:
    virtual int flagId() const = 0;
    virtual double item() const = 0;
    virtual const char* pictureType() const = 0;
};
class obj_exoticbutters : public Pickup {
    RT_OBJECT(obj_exoticbutters, Pickup)
    int flagId() const override { return 400; }
    double item() const override { return 2; }  // exotic butter
    const char* pictureType() const override { return "obj_exotic"; }
};
class obj_spaghetti : public Pickup {
    RT_OBJECT(obj_spaghetti, Pickup)
    int flagId() const override { return 401; }
    double item() const override { return 5; }  // spaghetti
    const char* pictureType() const override { return "obj_spaghett"; }
};

// Examined from below, facing it; the box is always at the bottom.
class obj_ticketmachine : public SceneSequencer {
    RT_OBJECT(obj_ticketmachine, SceneSequencer)
public:
    void onCreate() override;
    void onStep() override;

protected:
    void runAct(int k) override;
    bool waitsForFadein(int) const override { return false; }
};

}  // namespace qm
