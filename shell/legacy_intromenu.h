// The older front-end screen: the old single save's summary with "继续" and
// "Reset", or, without a summary, the key instructions; the menu songs of
// the used slots play silently underneath.
#pragma once

#include <string>

#include "runtime/object.h"

namespace qm {

class obj_intromenu : public rt::GameObject {
    RT_OBJECT(obj_intromenu, rt::GameObject)
public:
    // 3 the screen, 4 the new game's 180-frame wait, 5 continuing; the
    // letter grid of the naming steps before 3 is never reached.
    double naming = 3;
    double choice = 0;  // 0 "继续", 1 "Reset"
    std::string name, love, seconds, minutes, kills, room;
    void fields(rt::Fields& f) override {
        f("naming", naming)("choice", choice)("name", name)("love", love)("seconds", seconds)("minutes", minutes);
        f("kills", kills)("room", room);
    }

    void onCreate() override;
    void onDraw() override;
    void onAlarm(int n) override;

    bool hasSummary() const;
};

// Draws the screen of `menu` and reads its keys.
void scr_namingscreen(obj_intromenu& menu);
// Its older form: "重新开始" for "Reset", and the instructions tremble by up
// to two pixels while the new game waits.
void scr_1menu(obj_intromenu& menu);

}  // namespace qm
