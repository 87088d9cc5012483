/*
 * Turns the stored corners and scales of the touch controls into screen rectangles, moves the
 * layout to and from an ini, and steps single values for the editor. The four direction bands are
 * cut from one square around the stick's base, so they share its outer edges. Values that enter
 * through read pass a finite check and then clampToEditor; the step methods keep to the same
 * bounds and grid by themselves.
 */
#include "shell/touch_layout.h"

#include <algorithm>
#include <cmath>

#include "runtime/files.h"

namespace qm {

namespace {

constexpr const char* kSection = "CONFIG";

// A step added to a double drifts off its grid (0.5 - 8 x 0.05 is a hair
// above 0.1); rounding to the grid keeps the bounds exact.
double onGrid(double v, double perUnit) { return std::round(v * perUnit) / perUnit; }

// NaN has to be caught here, as std::clamp would hand it back unchanged.
double readChecked(const rt::IniFile& ini, const char* key, double def) {
    double v = ini.readReal(kSection, key, def);
    return std::isfinite(v) ? v : def;
}

// Dragging puts a control's grab point under the finger, and fingers stay on
// the 640 x 480 screen.
double dragRange(double v, double grab, double screen) { return std::clamp(v, -grab, screen - grab); }

}  // namespace

TouchRect TouchLayout::stickArea() const {
    // The base plus kBandOut on both sides: 59 + 90 = 149 units, at the default scale of 3.3 a
    // square of 491.7 pixels that begins 148.5 pixels left of and above the base.
    const double s = analog_scale, reach = kBaseSize + 2 * kBandOut;
    return {analog_posx - kBandOut * s, analog_posy - kBandOut * s, reach * s, reach * s};
}

// A band runs the full length of its side, so up and left overlap in their corner and a point
// there lies in both. The middle 19.65 units of the base (59 - 2 x 19.675) lie in no band.
TouchRect TouchLayout::upBand() const {
    TouchRect a = stickArea();
    return {a.x, a.y, a.w, (kBandOut + kBandIn) * analog_scale};
}

TouchRect TouchLayout::downBand() const {
    TouchRect a = stickArea();
    const double s = analog_scale;
    return {a.x, analog_posy + (kBaseSize - kBandIn) * s, a.w, (kBandOut + kBandIn) * s};
}

TouchRect TouchLayout::leftBand() const {
    TouchRect a = stickArea();
    return {a.x, a.y, (kBandOut + kBandIn) * analog_scale, a.h};
}

TouchRect TouchLayout::rightBand() const {
    TouchRect a = stickArea();
    const double s = analog_scale;
    return {analog_posx + (kBaseSize - kBandIn) * s, a.y, (kBandOut + kBandIn) * s, a.h};
}

// The scales are settled first because the drag ranges depend on them: with button_scale 2.5 a
// button's x may run from -48.75 to 591.25 (19.5 x 2.5 = 48.75).
void TouchLayout::clampToEditor() {
    button_scale = std::clamp(onGrid(button_scale, 10), 1.0, 3.0);
    analog_scale = std::clamp(onGrid(analog_scale, 10), 1.0, 4.0);
    controls_opacity = std::clamp(onGrid(controls_opacity, 20), 0.1, 1.0);
    joystick_type = joystick_type >= 0.5 ? 1 : 0;
    const double b = button_scale, s = analog_scale;
    for (double* x : {&zx, &xx, &cx}) *x = dragRange(*x, 19.5 * b, 640);
    for (double* y : {&zy, &xy, &cy}) *y = dragRange(*y, 18 * b, 480);
    analog_posx = dragRange(analog_posx, 29.5 * s, 640);
    analog_posy = dragRange(analog_posy, 29.5 * s, 480);
}

void TouchLayout::read(const rt::IniFile& ini) {
    const TouchLayout d;
    zx = readChecked(ini, "zx", d.zx);
    zy = readChecked(ini, "zy", d.zy);
    xx = readChecked(ini, "xx", d.xx);
    xy = readChecked(ini, "xy", d.xy);
    cx = readChecked(ini, "cx", d.cx);
    cy = readChecked(ini, "cy", d.cy);
    analog_posx = readChecked(ini, "analog_posx", d.analog_posx);
    analog_posy = readChecked(ini, "analog_posy", d.analog_posy);
    button_scale = readChecked(ini, "button_scale", d.button_scale);
    analog_scale = readChecked(ini, "analog_scale", d.analog_scale);
    joystick_type = readChecked(ini, "joystick_type", d.joystick_type);
    controls_opacity = readChecked(ini, "controls_opacity", d.controls_opacity);
    clampToEditor();
}

void TouchLayout::write(rt::IniFile& ini) const {
    ini.writeReal(kSection, "zx", zx);
    ini.writeReal(kSection, "zy", zy);
    ini.writeReal(kSection, "xx", xx);
    ini.writeReal(kSection, "xy", xy);
    ini.writeReal(kSection, "cx", cx);
    ini.writeReal(kSection, "cy", cy);
    ini.writeReal(kSection, "analog_posx", analog_posx);
    ini.writeReal(kSection, "analog_posy", analog_posy);
    ini.writeReal(kSection, "button_scale", button_scale);
    ini.writeReal(kSection, "analog_scale", analog_scale);
    ini.writeReal(kSection, "joystick_type", joystick_type);
    ini.writeReal(kSection, "controls_opacity", controls_opacity);
}

// dir is meant as -1 or 1: the bound is tested against the value before the step, so a larger dir
// could pass it.
void TouchLayout::stepButtonScale(int dir) {
    if ((dir < 0 && button_scale > 1) || (dir > 0 && button_scale < 3)) button_scale = onGrid(button_scale + dir * 0.1, 10);
}

void TouchLayout::stepAnalogScale(int dir) {
    if ((dir < 0 && analog_scale > 1) || (dir > 0 && analog_scale < 4)) analog_scale = onGrid(analog_scale + dir * 0.1, 10);
}

void TouchLayout::stepJoystickType(int dir) {
    if (dir < 0 && joystick_type == 1) joystick_type = 0;
    if (dir > 0 && joystick_type == 0) joystick_type = 1;
}

void TouchLayout::stepOpacity(int dir) {
    // Steps of 0.05 need 20 grid points a unit; the rounding lands on exactly 0.1, where this test
    // then stops.
    if ((dir < 0 && controls_opacity > 0.1) || (dir > 0 && controls_opacity < 1))
        controls_opacity = onGrid(controls_opacity + dir * 0.05, 20);
}

}  // namespace qm
