// The room fades: obj_fadeout covers the room in black and then changes
// room; obj_fadein uncovers a room and gives the player movement back.
// Both hold global.move at 0 while they fade.
#pragma once

#include <string_view>

#include "runtime/object.h"

namespace qm {

class obj_fadeout : public rt::GameObject {
    RT_OBJECT(obj_fadeout, rt::GameObject)
public:
    double spd = 0.05;     // opacity added per frame
    double nextroom = -1;  // room at full cover (the current room at creation); -1 stays black
    double fademusic = 0, mfadeout = -1, mfadein = -1;
    void fields(rt::Fields& f) override {
        f("spd", spd)("nextroom", nextroom)("fademusic", fademusic)("mfadeout", mfadeout)("mfadein", mfadein);
    }
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

class obj_fadein : public rt::GameObject {
    RT_OBJECT(obj_fadein, rt::GameObject)
public:
    double spd = 0.05;  // opacity removed per frame
    double nextroom = -1;  // the current room; a fade-in goes nowhere
    void fields(rt::Fields& f) override { f("spd", spd)("nextroom", nextroom); }
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

// Starts a fade, `kind` "in" or "out" in any case: creates the fader unless
// one of that kind runs, then gives every fader of that kind `spd` and
// `target`, so a second call only changes speed and target. With
// `fademusic` 1 the sound `soundout` fades to silence and `soundin` to full
// gain, each over 500 ms.
void scr_roomfade(double spd, std::string_view kind, double target, double fademusic = 0, int soundout = -1,
                  int soundin = -1);

}  // namespace qm
