// obj_border, the bullet box: a current rectangle that slides toward its
// target rectangle by 15 px a frame on each edge, always centred on x 320.
// Attacks set only the targets. The box also draws the green shield ring and
// the purple lines, which belong to its picture.
//
// obj_heartchooser, the menu heart: a cursor that remembers, per menu
// stage, which entry was chosen; the controller moves it.
#pragma once

#include <array>

#include "runtime/object.h"

namespace qm {

class obj_border : public rt::GameObject {
    RT_OBJECT(obj_border, rt::GameObject)
public:
    static constexpr double kHomeHeight = 140;
    static constexpr double kStep = 15;

    double x1 = 0, y1 = 0, ht = kHomeHeight, wd = 610;  // current left, bottom, height, right
    double x1n = 0, y1n = 0, htn = kHomeHeight, wdn = 610;  // targets
    double my_dbox = 4;      // frame sprite number: spr_dbox4, spr_dbox5
    double box_angle = 0;    // degrees, counter-clockwise
    int thebox = -1;         // the box image of this frame
    void fields(rt::Fields& f) override {
        f("x1", x1)("y1", y1)("ht", ht)("wd", wd)("x1n", x1n)("y1n", y1n)("htn", htn)("wdn", wdn);
        f("my_dbox", my_dbox)("box_angle", box_angle)("thebox", thebox);
    }

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void onRoomEnd() override;

    // Targets back to the home box (the frame style is left alone).
    void goHome();

private:
    void drawFrame(double w, double h);
    void drawSoulParts();
};

class obj_heartchooser : public rt::GameObject {
    RT_OBJECT(obj_heartchooser, rt::GameObject)
public:
    // [0] button 0-3, [1] target slot 1-3, [2] ACT option 1-6,
    // [3] med kit 0-5, [4] MERCY row 1 spare, 2 flee.
    std::array<double, 5> menuselect{0, 1, 1, 0, 1};
    void fields(rt::Fields& f) override { f("menuselect", menuselect); }
    void onCreate() override;
};

obj_border* the_border();
obj_heartchooser* the_heart_chooser();

}  // namespace qm
