// Input: held/pressed/released per frame, clearKey, names, pad and touch areas.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runtime/input.h"

namespace {

using rt::Input;
using rt::PadButton;
namespace vk = rt::vk;

TEST(InputNames, KeyNamesMapToCodes) {
    const std::vector<std::pair<const char*, int>> table = {
        {"Z", 90},     {"X", 88},      {"C", 67},      {"Enter", 13},  {"Shift", 16},  {"Ctrl", 17},
        {"Escape", 27}, {"F4", 115},   {"Up", 38},     {"Down", 40},   {"Left", 37},   {"Right", 39},
        {"W", 87},     {"A", 65},      {"S", 83},      {"D", 68},      {"Insert", 45}, {"Home", 36},
        {"Delete", 46}, {"PageUp", 33}, {"PageDown", 34}, {"G", 71},   {"R", 82},      {"Space", 32},
    };
    for (const auto& [name, code] : table) EXPECT_EQ(rt::key_from_name(name), code) << name;
}

TEST(InputNames, KeyNamesAreExactAndCaseSensitive) {
    for (const char* name : {"z", "enter", "ENTER", "space", "up", "", " Z", "Z ", "Q", "F1", "Tab", "Esc"})
        EXPECT_EQ(rt::key_from_name(name), -1) << '"' << name << '"';
}

TEST(InputNames, PadButtons) {
    const std::vector<std::pair<const char*, PadButton>> table = {
        {"a", PadButton::A},         {"b", PadButton::B},           {"x", PadButton::X},
        {"y", PadButton::Y},         {"back", PadButton::Back},     {"start", PadButton::Start},
        {"dpup", PadButton::DpUp},   {"dpdown", PadButton::DpDown}, {"dpleft", PadButton::DpLeft},
        {"dpright", PadButton::DpRight},
    };
    for (const auto& [name, b] : table) {
        PadButton out = PadButton::Count;
        EXPECT_TRUE(rt::pad_button_from_name(name, out)) << name;
        EXPECT_EQ(out, b) << name;
    }
    PadButton out = PadButton::A;
    EXPECT_FALSE(rt::pad_button_from_name("A", out));
    EXPECT_FALSE(rt::pad_button_from_name("select", out));
    EXPECT_FALSE(rt::pad_button_from_name("", out));
}

// What the backend does between two frames ('d' down, 'u' up), then what
// frame sees.
struct KeyStep {
    const char* between;
    bool held, pressed, released;
};

TEST(Input, PressedHeldReleasedTable) {
    const std::vector<KeyStep> table = {
        {"", false, false, false},
        {"d", true, true, false},    // went down
        {"", true, false, false},    // stays down
        {"d", true, false, false},   // auto-repeat is no new press
        {"u", false, false, true},   // went up
        {"", false, false, false},
        {"u", false, false, false},  // up again: nothing
        {"du", false, true, true},   // down and up between two frames: pressed and released
        {"", false, false, false},
        {"d", true, true, false},
        {"ud", true, true, true},    // up and down again: released and pressed, still held
        {"", true, false, false},
        {"udu", false, true, true},
        {"dudu", false, true, true},
    };
    Input in;
    int frame = 0;
    for (const KeyStep& s : table) {
        for (const char* c = s.between; *c; ++c) (*c == 'd' ? in.keyDown(vk::key('z')) : in.keyUp('Z'));
        in.beginFrame();
        ++frame;
        EXPECT_EQ(in.check('Z'), s.held) << "frame " << frame << " after \"" << s.between << '"';
        EXPECT_EQ(in.checkPressed('Z'), s.pressed) << "frame " << frame;
        EXPECT_EQ(in.checkReleased('Z'), s.released) << "frame " << frame;
        EXPECT_FALSE(in.check('X'));
    }
}

TEST(Input, KeysAreIndependent) {
    Input in;
    in.keyDown(vk::left);
    in.beginFrame();
    in.keyDown(vk::up);
    in.beginFrame();
    EXPECT_TRUE(in.check(vk::left));
    EXPECT_FALSE(in.checkPressed(vk::left));
    EXPECT_TRUE(in.check(vk::up));
    EXPECT_TRUE(in.checkPressed(vk::up));
    EXPECT_FALSE(in.check(vk::down));
}

TEST(Input, TransitionsWaitForBeginFrame) {
    Input in;
    in.keyDown(vk::enter);
    EXPECT_FALSE(in.check(vk::enter));
    in.beginFrame();
    EXPECT_TRUE(in.check(vk::enter));
    in.keyUp(vk::enter);
    EXPECT_TRUE(in.check(vk::enter));  // still this frame's state
    in.beginFrame();
    EXPECT_FALSE(in.check(vk::enter));
}

TEST(Input, ClearKeyHidesTheKeyForTheRestOfTheFrame) {
    Input in;
    in.keyDown('Z');
    in.keyDown('X');
    in.beginFrame();
    ASSERT_TRUE(in.checkPressed('Z'));
    in.clearKey('Z');
    EXPECT_FALSE(in.check('Z'));
    EXPECT_FALSE(in.checkPressed('Z'));
    EXPECT_FALSE(in.checkReleased('Z'));
    EXPECT_TRUE(in.checkPressed('X'));  // other keys untouched
    EXPECT_TRUE(in.anyKey());
    in.clearKey('X');
    EXPECT_FALSE(in.anyKey());

    // Next frame the key is as it is: still held, not pressed again.
    in.beginFrame();
    EXPECT_TRUE(in.check('Z'));
    EXPECT_FALSE(in.checkPressed('Z'));

    // A cleared release.
    in.keyUp('Z');
    in.beginFrame();
    ASSERT_TRUE(in.checkReleased('Z'));
    in.clearKey('Z');
    EXPECT_FALSE(in.checkReleased('Z'));
    in.beginFrame();
    EXPECT_FALSE(in.checkReleased('Z'));
    EXPECT_FALSE(in.check('Z'));
}

TEST(Input, KeysOutsideTheTableAreIgnored) {
    Input in;
    in.keyDown(-1);
    in.keyDown(Input::kKeys);
    in.keyDown(100000);
    in.beginFrame();
    EXPECT_FALSE(in.check(-1));
    EXPECT_FALSE(in.check(Input::kKeys));
    EXPECT_FALSE(in.checkPressed(100000));
    EXPECT_FALSE(in.anyKey());
    in.clearKey(-5);  // no effect, no crash
}

TEST(Input, AnyKey) {
    Input in;
    in.beginFrame();
    EXPECT_FALSE(in.anyKey());
    in.keyDown(vk::shift);
    in.beginFrame();
    EXPECT_TRUE(in.anyKey());
    in.keyUp(vk::shift);
    in.beginFrame();
    EXPECT_FALSE(in.anyKey());
}

// A pad button bound to a key holds it, presses and releases it as the key
// itself would, and a quick press between frames still counts.
TEST(Input, ABoundPadButtonHoldsItsKey) {
    Input in;
    in.bindPadButton(PadButton::A, 'Z');
    in.padButton(PadButton::A, true);
    in.beginFrame();
    EXPECT_TRUE(in.check('Z'));
    EXPECT_TRUE(in.checkPressed('Z'));
    in.clearKey('Z');
    EXPECT_FALSE(in.check('Z'));
    in.beginFrame();
    EXPECT_TRUE(in.check('Z'));
    EXPECT_FALSE(in.checkPressed('Z'));
    in.padButton(PadButton::A, false);
    in.beginFrame();
    EXPECT_FALSE(in.check('Z'));
    EXPECT_TRUE(in.checkReleased('Z'));
    in.padButton(PadButton::A, true);
    in.padButton(PadButton::A, false);
    in.beginFrame();
    EXPECT_TRUE(in.checkPressed('Z'));
    EXPECT_TRUE(in.checkReleased('Z'));
    // Unbound buttons and an unbinding leave the keys alone.
    in.padButton(PadButton::Y, true);
    in.bindPadButton(PadButton::A, -1);
    in.padButton(PadButton::A, true);
    in.beginFrame();
    EXPECT_FALSE(in.anyKey());
}

TEST(Input, PadButtonsAndAxes) {
    Input in;
    EXPECT_FALSE(in.padIsConnected());
    in.padConnected(true);
    in.padButton(PadButton::A, true);
    in.padAxis(0, -0.5);
    in.padAxis(1, 3.0);  // clamped
    in.padAxis(7, 1.0);  // ignored
    EXPECT_FALSE(in.padCheck(PadButton::A));
    in.beginFrame();
    EXPECT_TRUE(in.padIsConnected());
    EXPECT_TRUE(in.padCheck(PadButton::A));
    EXPECT_TRUE(in.padPressed(PadButton::A));
    EXPECT_FALSE(in.padReleased(PadButton::A));
    EXPECT_DOUBLE_EQ(in.padAxisValue(0), -0.5);
    EXPECT_DOUBLE_EQ(in.padAxisValue(1), 1.0);
    EXPECT_DOUBLE_EQ(in.padAxisValue(7), 0.0);
    in.beginFrame();
    EXPECT_TRUE(in.padCheck(PadButton::A));
    EXPECT_FALSE(in.padPressed(PadButton::A));
    in.padButton(PadButton::A, false);
    in.padButton(PadButton::B, true);
    in.padButton(PadButton::B, false);
    in.beginFrame();
    EXPECT_FALSE(in.padCheck(PadButton::A));
    EXPECT_TRUE(in.padReleased(PadButton::A));
    EXPECT_TRUE(in.padPressed(PadButton::B));  // a quick press between frames
    EXPECT_TRUE(in.padReleased(PadButton::B));
    EXPECT_FALSE(in.padCheck(PadButton::B));

    // A pad that goes away lets go of its buttons.
    in.padButton(PadButton::Start, true);
    in.beginFrame();
    in.padConnected(false);
    in.beginFrame();
    EXPECT_FALSE(in.padIsConnected());
    EXPECT_FALSE(in.padCheck(PadButton::Start));
    EXPECT_TRUE(in.padReleased(PadButton::Start));
    EXPECT_DOUBLE_EQ(in.padAxisValue(0), 0.0);
}

// A touch area bound to Z over (100,100)-(200,150); what the touch point
// does between frames, then what Z is in that frame.
struct TouchStep {
    const char* what;  // "down X Y", "move X Y", "up", "tap X Y" (down and up), ""
    bool held, pressed, released;
    size_t touches;
};

TEST(Input, TouchAreasTable) {
    const std::vector<TouchStep> table = {
        {"down 50 50", false, false, false, 1},    // outside the area
        {"move 100 100", true, true, false, 1},    // enters (corners are inside)
        {"move 150 120", true, false, false, 1},   // moves inside
        {"move 200 150", true, false, false, 1},   // the far corner is inside
        {"move 201 150", false, false, true, 1},   // leaves
        {"up", false, false, false, 0},
        {"down 120 120", true, true, false, 1},    // begins inside
        {"up", false, false, true, 0},
        {"tap 130 130", false, true, true, 0},     // down and up between frames
        {"", false, false, false, 0},
        {"tap 10 10", false, false, false, 0},
        {"down 120 120", true, true, false, 1},
        {"down 300 300", false, false, true, 1},   // down again while down: moves it
    };
    Input in;
    in.addTouchArea(100, 100, 200, 150, 'Z');
    int frame = 0;
    for (const TouchStep& s : table) {
        std::string w = s.what;
        double x = 0, y = 0;
        if (w.rfind("down", 0) == 0 && std::sscanf(s.what, "down %lf %lf", &x, &y) == 2) in.touchDown(0, x, y);
        if (w.rfind("move", 0) == 0 && std::sscanf(s.what, "move %lf %lf", &x, &y) == 2) in.touchMove(0, x, y);
        if (w.rfind("tap", 0) == 0 && std::sscanf(s.what, "tap %lf %lf", &x, &y) == 2) {
            in.touchDown(0, x, y);
            in.touchUp(0);
        }
        if (w == "up") in.touchUp(0);
        in.beginFrame();
        ++frame;
        EXPECT_EQ(in.check('Z'), s.held) << "frame " << frame << ": " << s.what;
        EXPECT_EQ(in.checkPressed('Z'), s.pressed) << "frame " << frame << ": " << s.what;
        EXPECT_EQ(in.checkReleased('Z'), s.released) << "frame " << frame << ": " << s.what;
        EXPECT_EQ(in.touches().size(), s.touches) << "frame " << frame << ": " << s.what;
    }
}

TEST(Input, TouchAreaAndKeyTogether) {
    Input in;
    in.addTouchArea(0, 0, 10, 10, vk::enter);
    in.keyDown(vk::enter);
    in.beginFrame();
    EXPECT_TRUE(in.checkPressed(vk::enter));
    in.touchDown(1, 5, 5);  // the key is already held: no new press
    in.beginFrame();
    EXPECT_TRUE(in.check(vk::enter));
    EXPECT_FALSE(in.checkPressed(vk::enter));
    in.keyUp(vk::enter);  // the touch still holds it
    in.beginFrame();
    EXPECT_TRUE(in.check(vk::enter));
    in.touchUp(1);
    in.beginFrame();
    EXPECT_FALSE(in.check(vk::enter));
    EXPECT_TRUE(in.checkReleased(vk::enter));
}

TEST(Input, TwoTouchesInOneArea) {
    Input in;
    in.addTouchArea(0, 0, 100, 100, 'X');
    in.touchDown(1, 10, 10);
    in.beginFrame();
    EXPECT_TRUE(in.checkPressed('X'));
    in.touchDown(2, 20, 20);  // a second touch: no second press
    in.beginFrame();
    EXPECT_FALSE(in.checkPressed('X'));
    in.touchUp(1);  // one stays: still held
    in.beginFrame();
    EXPECT_TRUE(in.check('X'));
    EXPECT_FALSE(in.checkReleased('X'));
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].id, 2);
}

TEST(Input, RemovingAndClearingTouchAreas) {
    Input in;
    int a = in.addTouchArea(0, 0, 10, 10, 'A');
    int b = in.addTouchArea(20, 0, 30, 10, 'S');
    EXPECT_NE(a, b);
    EXPECT_EQ(in.touchAreas().size(), 2u);
    in.touchDown(0, 5, 5);
    in.beginFrame();
    EXPECT_TRUE(in.check('A'));
    in.removeTouchArea(a);
    in.beginFrame();
    EXPECT_FALSE(in.check('A'));
    EXPECT_TRUE(in.checkReleased('A'));
    in.touchMove(0, 25, 5);
    in.beginFrame();
    EXPECT_TRUE(in.checkPressed('S'));
    in.clearTouchAreas();
    EXPECT_TRUE(in.touchAreas().empty());
    in.beginFrame();
    EXPECT_FALSE(in.check('S'));
}

TEST(Input, TouchPressedIn) {
    Input in;
    in.touchDown(0, 50, 60);
    in.beginFrame();
    EXPECT_TRUE(in.touchPressedIn(0, 0, 100, 100));
    EXPECT_TRUE(in.touchPressedIn(50, 60, 50, 60));  // inclusive
    EXPECT_FALSE(in.touchPressedIn(51, 0, 100, 100));
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_DOUBLE_EQ(in.touches()[0].x, 50);
    EXPECT_DOUBLE_EQ(in.touches()[0].y, 60);
    in.beginFrame();  // held on, no longer began this frame
    EXPECT_FALSE(in.touchPressedIn(0, 0, 100, 100));
    in.touchUp(0);
    in.touchDown(0, 10, 10);
    in.touchUp(0);  // a tap between frames began this frame too
    in.beginFrame();
    EXPECT_TRUE(in.touchPressedIn(0, 0, 20, 20));
    EXPECT_TRUE(in.touches().empty());
}

}  // namespace
