// The minecart ride: the cart of room_mines7 that starts it, and in
// room_mines8 the ride itself, whose controller is a scene with three act
// sequences (alarm 0: the first ride and the aftermath with Zivad unhurt;
// alarm 1: Zivad killed; alarm 2: Zivad hurt, then spared).
//
// Nothing is walked in the ride room: the player stays held and hidden
// from the fade-in to the fall, and every box opens at the top.
#pragma once

#include "runtime/object.h"
#include "scenes/scene_sequencer.h"

namespace qm {

// The cart on the rails of room_mines7, examined from its left.
class obj_minecartride_start : public rt::GameObject {
    RT_OBJECT(obj_minecartride_start, rt::GameObject)
public:
    void onCreate() override;
    void onRoomStart() override;
    void onStep() override;
};

class obj_minecartride : public SceneSequencer {
    RT_OBJECT(obj_minecartride, SceneSequencer)
public:
    void onCreate() override;
    // The ride never lets the player walk or open the menu.
    void onBeginStep() override;
    void onEndStep() override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
    void stage(int k, int page) override;
    bool isSequence(int k) const override { return k >= 0 && k <= 2; }

private:
    void kestrinSays(const char* text, int nextAct, int k);
    void aftermath();
    void fall();
    void toTheDeepMines();
};

// The top box's frame, drawn over the scenery while a box is open.
class obj_dbox_drawer_mines8 : public rt::GameObject {
    RT_OBJECT(obj_dbox_drawer_mines8, rt::GameObject)
public:
    void onCreate() override;
    void onDraw() override;
};

}  // namespace qm
