// The end of chapter 1. The office's way out, obj_fakedoor, turns the
// screen white and leads to room_minesend, where obj_minesend shows the
// title card of chapter 2 and decides the road of chapter 2 for the rest of
// the game: the killing route when exactly nine monsters of the mines have
// been killed. On that route an unseen voice warns the player first.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_fakedoor : public rt::GameObject {
    RT_OBJECT(obj_fakedoor, rt::GameObject)
public:
    void onCreate() override;
    void fields(rt::Fields& f) override;
    void onStep() override;
    void onAlarm(int n) override;
};

// The card: frame 0, frame 1 from the third second, then (alpha exactly
// 0.1) the chapter's caption, then black.
class obj_minesend : public rt::GameObject {
    RT_OBJECT(obj_minesend, rt::GameObject)
public:
    void onCreate() override;
    void onAlarm(int n) override;
    void onDraw() override;

private:
    void warn();
    void reply();
};

}  // namespace qm
