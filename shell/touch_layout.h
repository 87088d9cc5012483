// The layout of the touch controls as "touchconfig.ini" keeps it, section
// "CONFIG": the corners of the Z, X and C buttons and of the stick's base,
// the sizes, the stick's look and the opacity. Values read from the file are
// checked: a key that is missing or not a finite number takes its default,
// and every value is kept inside the range the editor itself can reach.
#pragma once

namespace rt {
class IniFile;
}

namespace qm {

constexpr const char* kTouchConfigFile = "touchconfig.ini";

struct TouchRect {
    double x, y, w, h;  // top-left corner and size, screen pixels
};

struct TouchLayout {
    double zx = 465, zy = 340;
    double xx = 515, xy = 280;
    double cx = 565, cy = 220;
    double analog_posx = 13.65, analog_posy = 232.5;
    double button_scale = 2.5;   // 1 to 3, in steps of 0.1
    double analog_scale = 3.3;   // 1 to 4, in steps of 0.1
    double joystick_type = 0;    // 0 or 1
    double controls_opacity = 0.5;  // 0.1 to 1, in steps of 0.05

    // Button sizes and the stick in unscaled units.
    static constexpr double kButtonW = 27, kButtonH = 29, kSettingsW = 19, kSettingsH = 25;
    static constexpr double kBaseSize = 59, kKnobSize = 41;
    // How far each direction band reaches into the base and beyond it.
    static constexpr double kBandIn = 19.675, kBandOut = 45;
    static constexpr double kSettingsX = 5, kSettingsY = 5;

    TouchRect zButton() const { return button(zx, zy); }
    TouchRect xButton() const { return button(xx, xy); }
    TouchRect cButton() const { return button(cx, cy); }
    TouchRect settingsButton() const {
        return {kSettingsX, kSettingsY, kSettingsW * button_scale, kSettingsH * button_scale};
    }
    TouchRect stickBase() const { return {analog_posx, analog_posy, kBaseSize * analog_scale, kBaseSize * analog_scale}; }
    TouchRect stickArea() const;
    TouchRect upBand() const;
    TouchRect downBand() const;
    TouchRect leftBand() const;
    TouchRect rightBand() const;

    // Keeps every value inside what the editor allows (see the file's checks).
    void clampToEditor();
    void read(const rt::IniFile& ini);
    void write(rt::IniFile& ini) const;

    // One tap of the editor's arrows; each value stops exactly at its bound.
    void stepButtonScale(int dir);
    void stepAnalogScale(int dir);
    void stepJoystickType(int dir);
    void stepOpacity(int dir);

private:
    TouchRect button(double x, double y) const { return {x, y, kButtonW * button_scale, kButtonH * button_scale}; }
};

}  // namespace qm
