// The spear tutorial ("Kestrin tutorial"). The companion throws one spear
// at the frozen soul, stops to say that this is unfair and hands over a
// shield (a frying pan); three more spears, from above, the right and the
// left, are to be blocked with it; then the battle fades back to
// room_area1_2 and global.flag[0] marks the tutorial as done.
#pragma once

#include <string>
#include <vector>

#include "runtime/object.h"

namespace qm {

// The enemy of slot 1 speaks `pages` in its bubble (the speech stage).
void tutorial_enemy_speaks(const std::vector<std::string>& pages);
// The 120 x 120 box with the frozen soul in its middle.
void scr_bramkintut_setup();
// One spear straight down onto the soul.
void atk_kestrin_spear();

class obj_bramkintut_ev : public rt::GameObject {
    RT_OBJECT(obj_bramkintut_ev, rt::GameObject)
public:
    double act = 0;
    void fields(rt::Fields& f) override { f("act", act); }
    void onCreate() override;
    void onAlarm(int n) override;
};

class obj_kestrinspears_dispencer : public rt::GameObject {
    RT_OBJECT(obj_kestrinspears_dispencer, rt::GameObject)
public:
    double act = 0;
    void fields(rt::Fields& f) override { f("act", act); }
    void onCreate() override;
    void onAlarm(int n) override;
};

// A spear flies along its rotation (0 right, 90 up, 180 left, 270 down) at
// `spd`; within 54 px of the soul it shows its warning image; in the shield
// modes it is blocked (user event 1) or hits (user event 0) at 46 px.
class obj_kestrin_spear : public rt::GameObject {
    RT_OBJECT(obj_kestrin_spear, rt::GameObject)
public:
    double spd = 7;
    void fields(rt::Fields& f) override { f("spd", spd); }
    void onCreate() override;
    void onStep() override;
    void onUserEvent(int n) override;
};

// The tutorial's own status line (it has no buttons).
class obj_bramkintut_hud : public rt::GameObject {
    RT_OBJECT(obj_bramkintut_hud, rt::GameObject)
public:
    void onCreate() override;
    void onDraw() override;
};

obj_kestrin_spear* throw_spear(double x, double y, double rotation);

}  // namespace qm
