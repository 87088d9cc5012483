// The boats on the dark river. obj_boat drifts past the dock (still
// elsewhere); obj_newboat follows path_boat and sends the next boat off
// from its own start once it has turned up the river; obj_lastboat sails to
// its mark, starts the next one and sinks. A boat started at x 165 carries
// the player. obj_occupiedboat is the ride's own boat, its sprite given by
// the room. Placed by rooms only.
#pragma once

#include "runtime/object.h"

namespace qm {

class BoatBase : public rt::GameObject {
    RT_OBJECT(BoatBase, rt::GameObject)
public:
    void onCreate() override;

protected:
    virtual const char* boatSprite() const { return "spr_boat_right"; }
    bool carriesPlayer() const { return xstart == 165; }
    // The player sitting in the boat: the top of his standing picture.
    void drawRider() const;
};

class obj_boat : public BoatBase {
    RT_OBJECT(obj_boat, BoatBase)
public:
    void onCreate() override;
    void onOutsideRoom() override { destroy(); }
};

class obj_newboat : public BoatBase {
    RT_OBJECT(obj_newboat, BoatBase)
public:
    double noboat = 1;  // 1 until it has sent off its successor
    void onCreate() override;
    void fields(rt::Fields& f) override { f("noboat", noboat); }
    void onEndStep() override;
    void onDraw() override;
};

class obj_lastboat : public BoatBase {
    RT_OBJECT(obj_lastboat, BoatBase)
public:
    double noboat = 1;
    double y_new = 0;  // its sinking speed
    double sinking = 0;
    void onCreate() override;
    void fields(rt::Fields& f) override { f("noboat", noboat)("y_new", y_new)("sinking", sinking); }
    void onStep() override;
    void onAlarm(int k) override;
    void onDraw() override;
};

class obj_occupiedboat : public BoatBase {
    RT_OBJECT(obj_occupiedboat, BoatBase)
protected:
    const char* boatSprite() const override { return "spr_occupiedboat"; }
};

}  // namespace qm
