// Meanwhile, in Rimeholt: the brothers Dorrick and Wenk chat about a lost
// cape and Thalric's party, the view zooms on Wenk's joke, Kestrin knocks
// and tells them of her human friend and her case. Then back to the forest.
#pragma once

#include "chapter2/interlude.h"

namespace qm {

class obj_dorrickhouse : public Interlude {
    RT_OBJECT(obj_dorrickhouse, Interlude)
protected:
    void runAct(int k) override;
    void stage(int k, int page) override;
    int nextRoom() const override;
    void beforeLeaving() override;
    double lastAct() const override { return 14; }
};

}  // namespace qm
