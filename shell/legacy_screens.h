// Older screens and covers that no room of the game shows: the intro's
// frame of black bands, a book held open, a white cover that ends once
// opaque, and an early title that flickers to its noise.
#pragma once

#include "runtime/object.h"
#include "shell/faders.h"

namespace qm {

// obj_whitefader that removes itself once fully white.
class obj_whitefader_new : public obj_whitefader {
    RT_OBJECT(obj_whitefader_new, obj_whitefader)
public:
    void onStep() override;
};

// Four black bands around the older intro's picture window.
class obj_introtangle : public rt::GameObject {
    RT_OBJECT(obj_introtangle, rt::GameObject)
public:
    void onCreate() override;
    void onDraw() override;
};

// The intro book, held open at its second picture.
class obj_introbook_forth : public rt::GameObject {
    RT_OBJECT(obj_introbook_forth, rt::GameObject)
public:
    void onCreate() override;
};

// The early title: noise at once, at 2 s (the title shows) and at 4 s (it
// hides); at 8 s it leaves with 1 HP, blind, for the older first area.
class obj_title_alpha : public rt::GameObject {
    RT_OBJECT(obj_title_alpha, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
};

}  // namespace qm
