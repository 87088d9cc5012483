// The older intro: ten English captions typed under a strip of pictures,
// each page bringing in the next picture behind a fading band; the last
// cue shows a tall picture that scrolls.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_introimage : public rt::GameObject {
    RT_OBJECT(obj_introimage, rt::GameObject)
public:
    double picture = 0;  // the strip's picture on show
    double page = 0;     // the caption last seen
    double leaving = 0;  // frames since the intro began to close
    double emotion = 0;  // the expression code last seen
    void fields(rt::Fields& f) override {
        f("picture", picture)("page", page)("leaving", leaving)("emotion", emotion);
    }
    void onCreate() override;
    void onStep() override;
    void onDraw() override;

private:
    void cue();
    void leave();
    int song_ = -1;
};

// The band that hides the change of picture.
class obj_introfader : public rt::GameObject {
    RT_OBJECT(obj_introfader, rt::GameObject)
public:
    double fade = 0, out = 0;
    void fields(rt::Fields& f) override { f("fade", fade)("out", out); }
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void onRoomStart() override { destroy(); }
    void onRoomEnd() override { destroy(); }

private:
    int frames_ = 0;
};

class obj_introlast : public rt::GameObject {
    RT_OBJECT(obj_introlast, rt::GameObject)
public:
    double age = 0, scroll = 0;
    void fields(rt::Fields& f) override { f("age", age)("scroll", scroll); }
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

}  // namespace qm
