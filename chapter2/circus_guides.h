// The ghost guide as the circus scenes move him: one actor a room
// (obj_zavovo_4 at the circus entrance, obj_zavovo_5 in the first tent,
// obj_zavovo_6 behind the tents), placed by the room and moved only by its
// scene. Each is drawn by its height on screen, turns his sprite to his
// facing while `dirs` is 1, and is gone once he walks into a door or out
// of the room (so that no walk of his can hold a scene for ever).
#pragma once

#include "runtime/object.h"

namespace rt {
class Engine;
}

namespace qm {

class CircusGuide : public rt::GameObject {
    RT_OBJECT(CircusGuide, rt::GameObject)
public:
    double dirs = 0;  // 1: the sprite follows the facing; 0: the scene's own pose
    void onCreate() override;
    void onStep() override;
    void onOutsideRoom() override { destroy(); }
    void fields(rt::Fields& f) override { f("dirs", dirs); }

protected:
    virtual double startDirs() const { return 0; }
    virtual double startFacing() const { return 270; }
};

// The facing sprite of a direction, in quarters centred on right, back,
// left and front.
const char* guide_facing_sprite(double direction);

// The arrival: he walks up into the tent's entrance.
class obj_zavovo_4 : public CircusGuide {
    RT_OBJECT(obj_zavovo_4, CircusGuide)
protected:
    double startFacing() const override { return 90; }
};

// The first tent: he walks to his place and turns to watch the games.
class obj_zavovo_5 : public CircusGuide {
    RT_OBJECT(obj_zavovo_5, CircusGuide)
public:
    double walking = 0;  // 1 while on his way to his place
    void fields(rt::Fields& f) override;
    void onEndStep() override;
    void onPathEnd() override;
    // Walks path_zavovo_3 from where he stands.
    void walkToPlace();
    // Stands at his place at once, facing the games.
    void standAtPlace();

protected:
    double startDirs() const override { return 1; }
};

// Behind the tents: he fades away once `fade` is 1.
class obj_zavovo_6 : public CircusGuide {
    RT_OBJECT(obj_zavovo_6, CircusGuide)
public:
    double fade = 0;
    void fields(rt::Fields& f) override;
    void onStep() override;

protected:
    double startFacing() const override { return 180; }
};

// The guide's course in the first tent, relative to where he starts.
void add_circus_paths(rt::Engine& e);

}  // namespace qm
