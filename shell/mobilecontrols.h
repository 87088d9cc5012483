// The touch controls: the buttons Z, X and C and an eight-way stick, each a
// touch area that holds a keyboard key while touched, so the game sees them
// as the keyboard; and a settings button that opens a layout editor (drag
// the controls, change sizes, the stick's look and the opacity). Created
// once by the clock; lives through every room.
#pragma once

#include <vector>

#include "runtime/object.h"
#include "shell/touch_layout.h"

namespace qm {

class obj_mobilecontrols : public rt::GameObject, public TouchLayout {
    RT_OBJECT(obj_mobilecontrols, rt::GameObject)
public:
    // Keys of the editor's own areas, which nothing else reads.
    static constexpr int kStickKey = 126, kZGrab = 125, kXGrab = 124, kCGrab = 94, kStickGrab = 93,
                         kSettingsKey = 92;

    double analog_center_x = 0, analog_center_y = 0;  // the knob's corner
    double edit = 0;  // 0 closed; 1 and 2 open
    double black_fade = 0, text_black_fade = 0;
    void fields(rt::Fields& f) override {
        f("analog_center_x", analog_center_x)("analog_center_y", analog_center_y)("edit", edit);
        f("black_fade", black_fade)("text_black_fade", text_black_fade);
    }

    void onCreate() override;
    void onRoomStart() override;
    void onStep() override;
    void onDrawGui() override;

private:
    void centreKnob();
    void followTouch();
    void pressSettings();
    void dragControls();
    void tapEditor();
    void scr_add_keys();  // every area but the settings button, for the current `edit`
    void removeAreas(bool settingsToo);
    void addArea(const TouchRect& r, int key);

    std::vector<int> areas_;
    int settingsArea_ = -1;
};

}  // namespace qm
