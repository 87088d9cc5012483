// 笔记本's attack: six paint pipes at the box's right side shoot paint
// leftward. Paint that hits the soul leaves a splash of its colour on the
// notebook's page, which then shows over the soul and the menu heart for the
// rest of the battle.
#pragma once

#include <array>

#include "battle/bullets.h"
#include "battle/pictures.h"

namespace qm {

void atk_notepad();

class obj_paint_dispencer : public par_attack_fake {
    RT_OBJECT(obj_paint_dispencer, par_attack_fake)
public:
    double pipe = 0;  // the pipe that fired last, 0 to 5
    void fields(rt::Fields& f) override { f("pipe", pipe); }
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onAnimationEnd() override;
    void onDraw() override;
};

class obj_paint : public par_attack_fake {
    RT_OBJECT(obj_paint, par_attack_fake)
public:
    void onCreate() override;
    void onStep() override;
};

// The notebook's battle picture, and the splashes the paint left.
class obj_notepad : public obj_battlepicture {
    RT_OBJECT(obj_notepad, obj_battlepicture)
public:
    std::array<bool, 3> splash{};
    std::array<rt::Color, 3> splash_colour{rt::c_white, rt::c_white, rt::c_white};
    void fields(rt::Fields& f) override { f("splash", splash)("splash_colour", splash_colour); }
    void onDrawEnd() override;
};

}  // namespace qm
