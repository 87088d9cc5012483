// The puzzles' talk points: an unseen area the player talks to from any side
// (or from inside it), holding its own pages (msg[N], and msg2[N] for what
// it says once its puzzle is solved, both placement fields). The companion's points show her
// portrait beside the box.
#pragma once

#include "overworld/talk.h"
#include "runtime/object.h"

namespace qm {

class TalkPoint : public rt::GameObject, public TalkPages {
    RT_OBJECT(TalkPoint, rt::GameObject)
public:
    PageList msg2;  // a second page list, for after the puzzle

    void onCreate() override;
    void fields(rt::Fields& f) override;
    // The talk trigger: no box and no menu open, Confirm, facing it or inside it.
    void onStep() override;
    void onUserEvent(int n) override;

protected:
    // 1: the companion's portrait beside the box, which moves 60 px right.
    virtual bool companion() const { return false; }
};

// The talk trigger of a talk object: no box and no menu open, Confirm
// pressed, and the player beside `obj` facing it, or inside it.
bool talk_triggered(const rt::GameObject& obj);

// Opens the companion's box in the half of the view away from the player,
// with her portrait beside it.
void say_with_companion();

}  // namespace qm
