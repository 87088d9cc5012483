// The conveyor room (room_mines12). Belts carry the player between fences of
// lasers; Kestrin stands at the green switch and, once she has explained the
// puzzle, reverses every belt at each press of Confirm. The blue lever on
// the island puts the blue lasers in front of the exit out for good.
#pragma once

#include "chapter1/levers.h"
#include "runtime/fields.h"
#include "runtime/object.h"
#include "scenes/scene_sequencer.h"

namespace qm {

// A belt, 40 x 40, running right (direction 0) or left (180). It carries a
// player standing on it 3 px a frame, even one held by a text box, but never
// into a wall or out of the room.
class obj_conveyor_belt : public rt::GameObject {
    RT_OBJECT(obj_conveyor_belt, rt::GameObject)
public:
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;
    void onDraw() override;
};

// The switch Kestrin works: any Confirm in the room reverses every belt.
class obj_green_lever : public ColourLever {
    RT_OBJECT(obj_green_lever, ColourLever)
public:
    void onRoomStart() override;
    void onStep() override;
};

// The blue lever on the island, pulled from below.
class obj_blue_lever2 : public ColourLever {
    RT_OBJECT(obj_blue_lever2, ColourLever)
public:
    void onRoomStart() override;
    void onStep() override;
};

// Kestrin's explanation on the first entry, then her talk point with its
// last three pages.
class obj_kestrinmines12 : public SceneSequencer {
    RT_OBJECT(obj_kestrinmines12, SceneSequencer)
public:
    void onCreate() override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
};

}  // namespace qm
