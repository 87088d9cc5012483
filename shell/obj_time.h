// The clock: one persistent instance from the first room to the end of the
// program. It starts the game, counts the play time, watches the quit and
// full-screen keys, and every frame, before any other object's step, runs
// the level-up check, the frame rate, the developer keys, the chapter, the
// shop music, the window caption and the player's sprites.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_time : public rt::GameObject {
    RT_OBJECT(obj_time, rt::GameObject)
public:
    double time_frames = 0, time_seconds = 0, time_minutes = 0;  // the play time
    double quit = 0;    // consecutive frames with Escape held
    double noshop = 0;  // 1 once the shop music was told to fade out
    void fields(rt::Fields& f) override {
        f("time_frames", time_frames)("time_seconds", time_seconds)("time_minutes", time_minutes);
        f("quit", quit)("noshop", noshop);
    }

    void onCreate() override;
    void onGameStart() override;
    void onBeginStep() override;
    bool wantsKeys() const override { return true; }
    void onKeyPress(int key) override;

private:
    void countPlayTime();
    void watchQuitKey();
    void shopMusic();
};

// The notice that fades in while Escape is held.
class obj_quittingmessage : public rt::GameObject {
    RT_OBJECT(obj_quittingmessage, rt::GameObject)
public:
    void onCreate() override;
    void onDraw() override;
};

// The developer keys; they act only while global.debug is 1, which nothing sets.
void scr_debug();

}  // namespace qm
