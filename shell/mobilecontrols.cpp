/*
 * Turns touches into key presses and lets the player rearrange the controls that do it. Positions
 * and sizes live in the TouchLayout base, from which the touch areas and the drawing are both
 * derived, so a changed layout needs its areas built again; that happens each step while the
 * editor is open and once more when it closes. A step moves the knob, then handles the settings
 * key, and goes on to dragging and tapping just while the editor is open. The layout file is read
 * at creation and written on closing.
 */
#include "shell/mobilecontrols.h"

#include <cstdio>

#include "core/strings.h"
#include "runtime/api.h"

namespace qm {

using namespace rt;

namespace {

constexpr int kSettingsFont = 4;
constexpr double kSettingsNumX = 477;

// Null when nothing touches the screen. The pointer leads into the input's own list, so use it
// within the step and do not store it.
const TouchPoint* firstTouch() {
    const auto& t = engine().input.touches();
    return t.empty() ? nullptr : &t.front();
}

// The editor's tap boxes: the arrow pairs of its four rows and the reset label.
struct Row {
    double y1, y2;
    // A member function pointer, so that one loop can step four different settings by -1 or 1.
    void (TouchLayout::*step)(int);
};
constexpr Row kRows[] = {
    {75, 93, &TouchLayout::stepButtonScale},
    {121, 139, &TouchLayout::stepAnalogScale},
    {167, 185, &TouchLayout::stepJoystickType},
    {213, 231, &TouchLayout::stepOpacity},
};
constexpr double kLessX1 = 459.5, kLessX2 = 469.5, kMoreX1 = 531.5, kMoreX2 = 541.5;

void drawLabel(const char* sprite, double px, double py, double alpha) {
    draw_sprite_ext(sprite_find(sprite), 0, px, py, 2, 2, 0, c_white, alpha);
}

}  // namespace

void obj_mobilecontrols::onCreate() {
    persistent = true;
    depth = -3000000;
    IniFile ini = IniFile::open(engine().files, kTouchConfigFile);
    // Without a saved file the defaults of TouchLayout stand.
    if (engine().files.exists(kTouchConfigFile)) read(ini);
    centreKnob();
}

void obj_mobilecontrols::centreKnob() {
    // The knob rests 9 units in from the base's corner, scaled with the stick: at scale 2 that is
    // 18 pixels. Call this again after the base moves or changes size.
    analog_center_x = analog_posx + 9 * analog_scale;
    analog_center_y = analog_posy + 9 * analog_scale;
}

void obj_mobilecontrols::addArea(const TouchRect& r, int key) {
    areas_.push_back(engine().input.addTouchArea(r.x, r.y, r.x + r.w, r.y + r.h, key));
}

// The settings area has its own id because it must outlive the rebuilding of the others, or the
// editor could not be closed. Its id goes back to -1 so that it is not removed twice.
void obj_mobilecontrols::removeAreas(bool settingsToo) {
    for (int id : areas_) engine().input.removeTouchArea(id);
    areas_.clear();
    if (settingsToo && settingsArea_ >= 0) {
        engine().input.removeTouchArea(settingsArea_);
        settingsArea_ = -1;
    }
}

void obj_mobilecontrols::scr_add_keys() {
    addArea(zButton(), kZGrab);
    addArea(xButton(), kXGrab);
    addArea(cButton(), kCGrab);
    addArea(stickBase(), kStickGrab);
    // While editing, the areas that press game keys are left out, so dragging a button does not
    // also play the game.
    if (edit != 0) return;
    addArea(zButton(), 'Z');
    addArea(xButton(), 'X');
    addArea(cButton(), 'C');
    addArea(upBand(), vk::up);
    addArea(downBand(), vk::down);
    addArea(leftBand(), vk::left);
    addArea(rightBand(), vk::right);
    addArea(stickArea(), kStickKey);
}

void obj_mobilecontrols::onRoomStart() {
    // This object persists across rooms, so its earlier areas are dropped before new ones are
    // added; otherwise they would pile up.
    removeAreas(true);
    TouchRect s = settingsButton();
    settingsArea_ = engine().input.addTouchArea(s.x, s.y, s.x + s.w, s.y + s.h, kSettingsKey);
    scr_add_keys();
}

void obj_mobilecontrols::onStep() {
    followTouch();
    pressSettings();
    if (edit == 0) return;
    // The areas are rebuilt from the layout as the previous step left it; what the drag or tap
    // below changes is picked up in the next step.
    removeAreas(false);
    scr_add_keys();
    dragControls();
    tapEditor();
}

// The knob follows the touch on the axes on which it lies over the base.
void obj_mobilecontrols::followTouch() {
    const TouchPoint* t = firstTouch();
    // With the editor open the stick's key area is not registered, so this branch also keeps the
    // knob on its base while that is dragged.
    if (!keyboard_check(kStickKey) || !t) {
        centreKnob();
        return;
    }
    const TouchRect base = stickBase();
    // The offset turns the touch point into the knob's corner: at scale 2 a touch at x 100 puts
    // the corner at 58. An axis on which the touch has left the base keeps its last value.
    if (t->x >= base.x && t->x <= base.x + base.w) analog_center_x = t->x - 21 * analog_scale;
    if (t->y >= base.y && t->y <= base.y + base.h) analog_center_y = t->y - 21 * analog_scale;
}

// Three presses open and close the editor; closing saves the layout.
void obj_mobilecontrols::pressSettings() {
    if (!keyboard_check_pressed(kSettingsKey)) return;
    // `edit` runs 0, 1, 2 and then 3, which is turned back into 0 within the same call. The press
    // from 1 to 2 changes nothing but the count.
    edit += 1;
    if (edit == 1) {
        black_fade = 0.4;
        text_black_fade = 0.9;
    } else if (edit == 3) {
        removeAreas(false);
        IniFile ini = IniFile::open(engine().files, kTouchConfigFile);
        write(ini);
        if (!ini.save()) std::fprintf(stderr, "quillmoor: cannot write %s\n", kTouchConfigFile);
        black_fade = 0;
        text_black_fade = 0;
        edit = 0;
        // This has to come after `edit` is 0, or the game keys would be left out; onStep returns
        // early from then on and does not add them.
        scr_add_keys();
    }
}

// Dragging: the grabbed control follows the first touch point.
void obj_mobilecontrols::dragControls() {
    const TouchPoint* t = firstTouch();
    if (!t) return;
    const double b = button_scale, s = analog_scale;
    if (keyboard_check(kZGrab)) {
        // As with the knob, the touch is turned into a corner: at button scale 2, a touch at (100,
        // 100) gives (61, 64).
        zx = t->x - 19.5 * b;
        zy = t->y - 18 * b;
    }
    if (keyboard_check(kXGrab)) {
        xx = t->x - 19.5 * b;
        xy = t->y - 18 * b;
    }
    if (keyboard_check(kCGrab)) {
        cx = t->x - 19.5 * b;
        cy = t->y - 18 * b;
    }
    if (keyboard_check(kStickGrab)) {
        analog_posx = t->x - 29.5 * s;
        analog_posy = t->y - 29.5 * s;
    }
}

void obj_mobilecontrols::tapEditor() {
    const Input& in = engine().input;
    for (const Row& r : kRows) {
        if (in.touchPressedIn(kLessX1, r.y1, kLessX2, r.y2)) (this->*r.step)(-1);
        if (in.touchPressedIn(kMoreX1, r.y1, kMoreX2, r.y2)) (this->*r.step)(1);
    }
    // The assignment through the base replaces the layout alone; `edit`, the fades and the area
    // ids stay, so the editor remains open. The file keeps the old layout until the editor closes.
    if (in.touchPressedIn(241, 412.25, 399, 436.25)) static_cast<TouchLayout&>(*this) = TouchLayout{};
}

// Drawn only on a machine with a touch screen, or from its first touch on:
// on another they would only cover the game.
void obj_mobilecontrols::onDrawGui() {
    if (!engine().input.touchScreen()) return;
    // The cover and the editor's labels are drawn even when the editor is closed; their opacity is
    // 0 then, which hides them.
    draw_sprite_stretched_ext(sprite_find("spr_fadecover"), 0, 0, 0, 640, 480, c_white, black_fade);

    const double t = text_black_fade;
    drawLabel("spr_controls_config", 220, 22.5, t);
    drawLabel("spr_button_scale", 120.5, 75, t);
    drawLabel("spr_analog_scale", 120.5, 121, t);
    drawLabel("spr_analog_type", 124, 167, t);
    drawLabel("spr_controls_opacity", 106.5, 213, t);
    for (const Row& r : kRows) drawLabel("spr_arrow_leftright", kLessX1, r.y1, t);
    drawLabel("spr_reset_config", 241, 412.25, t);

    draw_set_font(kSettingsFont);
    draw_set_halign(HAlign::Left);
    draw_set_valign(VAlign::Top);
    // The numbers sit 8 pixels above the top of their row's tap boxes, 67 against 75 for the
    // first; move both together.
    draw_text_color(kSettingsNumX, 67, string_num(button_scale), c_white, t);
    draw_text_color(kSettingsNumX, 113, string_num(analog_scale), c_white, t);
    draw_text_color(kSettingsNumX, 159, string_num(joystick_type), c_white, t);
    draw_text_color(kSettingsNumX, 205, string_num(controls_opacity), c_white, t);

    const double b = button_scale, s = analog_scale, a = controls_opacity;
    // A held button sinks a little and darkens, as a key goes down.
    auto button = [&](const char* spr, int key, double bx, double by) {
        // The key is tested rather than the touch, so pressing it on a real keyboard sinks the
        // button too.
        const bool held = keyboard_check(key);
        draw_sprite_ext(sprite_find(spr), 0, bx, by + (held ? b : 0), b, b, 0, held ? c_gray : c_white, a);
    };
    button("spr_z_button", 'Z', zx, zy);
    button("spr_x_button", 'X', xx, xy);
    button("spr_c_button", 'C', cx, cy);
    draw_sprite_ext(sprite_find("spr_joybase"), joystick_type, analog_posx, analog_posy, s, s, 0, c_white, a);
    draw_sprite_ext(sprite_find("spr_joystick"), joystick_type, analog_center_x, analog_center_y, s, s, 0, c_white, a);
    button("spr_settings", kSettingsKey, kSettingsX, kSettingsY);
}

}  // namespace qm
