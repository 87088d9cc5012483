// The credits at the chapter's end: the title picture, then the line that
// promises chapter 3, then the makers' list rising up the screen ever more
// slowly while the soul fades in. The screen has no way out.
#pragma once

#include "runtime/object.h"

namespace qm {

class obj_title_demo : public rt::GameObject {
    RT_OBJECT(obj_title_demo, rt::GameObject)
public:
    void onCreate() override;
    void onAlarm(int k) override;
    void onDraw() override;

private:
    // The title picture, without the title screen's key line.
    void drawPicture() const;
};

class obj_creditssoul : public rt::GameObject {
    RT_OBJECT(obj_creditssoul, rt::GameObject)
public:
    double fade = 0;  // 1 fading in
    void onCreate() override;
    void onStep() override;
    void fields(rt::Fields& f) override { f("fade", fade); }
};

}  // namespace qm
