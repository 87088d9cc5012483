// The bulb creature of room_mines5: it runs along its row to stay in front
// of the player, keeping him from crossing, until a lit laser zaps it; from
// then on it stands still for good, a bit tired.
#pragma once

#include "overworld/solids.h"
#include "overworld/talk.h"

namespace qm {

class obj_lbulber : public par_solid, public TalkPages {
    RT_OBJECT(obj_lbulber, par_solid)
public:
    PageList msg2;  // msg2[0]: its page once it has been zapped

    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;
    void onUserEvent(int n) override;
};

}  // namespace qm
