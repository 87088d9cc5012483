// The fisher on the jetty: once a game he gives the player the coin he has
// just fished out of the water, a silver one (a gold one on the killing
// route). Afterwards Confirm at him does nothing.
#pragma once

#include "overworld/solids.h"
#include "overworld/talk.h"

namespace qm {

class obj_goldcoin : public par_solid, public TalkPages {
    RT_OBJECT(obj_goldcoin, par_solid)
public:
    double act = 0;
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;
    void onUserEvent(int n) override;
    void onAlarm(int k) override;

private:
    void setPages(const char* text);
};

}  // namespace qm
