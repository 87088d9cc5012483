// The arcade's slot machine: 1 G a spin, 5 G back when it stops on its
// lucky picture. Luck is the dancing machine's first frame at the moment
// of paying (chapter2/circus_props.h): one beat in five, so the game is even.
#pragma once

#include "minigames/table_trigger.h"

namespace qm {

class obj_slotmachine_play : public AskedFromBelow {
    RT_OBJECT(obj_slotmachine_play, AskedFromBelow)
public:
    void onCreate() override;

protected:
    void runAct(int k) override;

private:
    void answer();
    void result();
    void tell(const char* text);
};

// The machine's picture: idle as placed, or the spin it was given.
class obj_slotmachine : public rt::GameObject {
    RT_OBJECT(obj_slotmachine, rt::GameObject)
public:
    double spinner = -1;  // the trigger whose spin this is
    void onCreate() override;
    void onAnimationEnd() override;
    void fields(rt::Fields& f) override { f("spinner", spinner); }
    void spin(bool lucky, int by);
    bool lucky() const;
};

}  // namespace qm
