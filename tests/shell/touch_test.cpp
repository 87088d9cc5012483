// The touch controls: where each control holds its key, the stick's eight
// directions, the layout file and its checks, and the editor's steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/input_action.h"
#include "core/room_table.h"
#include "runtime/files.h"
#include "shell/mobilecontrols.h"
#include "tests/shell/fixture.h"

using namespace qm;

namespace {

// Starts a room with the touch controls in it and plays one finger, number 1, on them. The room is
// already running when the controls are created, so their room start is called by hand, and one
// step follows before a test begins.
class Touch : public shell_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        start(room_area1);
        controls = rt::instance_create<obj_mobilecontrols>(0, 0);
        controls->onRoomStart();
        step();
    }
    // One frame with a finger down at (x, y); the finger stays until lifted.
    void touch(double x, double y) {
        // The press is followed by a frame, so the controls have acted on it when the caller looks
        // at the keys.
        e.input.touchDown(1, x, y);
        step();
    }
    void lift() {
        e.input.touchUp(1);
        step();
    }
    // Takes two frames, one with the finger down and one after it is lifted.
    void tap(double x, double y) {
        touch(x, y);
        lift();
    }
    // Names the held arrows in the fixed order U, D, L, R, so a diagonal reads "UL" or "DR", never
    // "LU".
    std::string arrows() const {
        std::string s;
        if (rt::keyboard_check(rt::vk::up)) s += "U";
        if (rt::keyboard_check(rt::vk::down)) s += "D";
        if (rt::keyboard_check(rt::vk::left)) s += "L";
        if (rt::keyboard_check(rt::vk::right)) s += "R";
        return s;
    }
    // The same button steps through the editor: the first tap sets edit to 1, the second to 2, the
    // third closes it with 0.
    void openEditor() {
        const TouchRect s = controls->settingsButton();
        tap(s.x + 2, s.y + 2);
    }
    obj_mobilecontrols* controls = nullptr;
};

}  // namespace

TEST_F(Touch, TheDefaultStickCoversItsBaseAndBandsBeyond) {
    const TouchRect base = controls->stickBase();
    // At the default scale of 3.3 the base is 59 * 3.3 = 194.7 wide, and the bands reach 45 * 3.3
    // = 148.5 beyond it on each side.
    EXPECT_NEAR(base.w, 194.7, 1e-9);
    const TouchRect area = controls->stickArea();
    EXPECT_NEAR(base.x - area.x, 148.5, 1e-9);
    EXPECT_NEAR(area.x + area.w - (base.x + base.w), 148.5, 1e-9);
}

TEST_F(Touch, TheStickHoldsEightDirectionsAndNoneInItsMiddle) {
    const TouchRect b = controls->stickBase();
    const double s = controls->analog_scale;
    const double mid = b.x + b.w / 2, midY = b.y + b.h / 2;
    // Offsets grow with the scale: at 3.3, near is 33 and far is 161.7 of the base's 194.7.
    const double near = 10 * s, far = b.w - 10 * s;  // inside the base, near an edge
    struct Case {
        double x, y;
        std::string held;
    };
    // The last two rows test the bands: 40 * 3.3 = 132 is within their 148.5 and still holds a
    // direction, 50 * 3.3 = 165 is past them and holds none.
    const std::vector<Case> cases = {
        {mid, midY, ""},
        {mid, b.y + near, "U"},
        {mid, b.y + far, "D"},
        {b.x + near, midY, "L"},
        {b.x + far, midY, "R"},
        {b.x + near, b.y + near, "UL"},
        {b.x + far, b.y + near, "UR"},
        {b.x + near, b.y + far, "DL"},
        {b.x + far, b.y + far, "DR"},
        {b.x + b.w + 40 * s, b.y - 40 * s, "UR"},  // beyond the base, in the corner of the stick area
        {b.x + b.w + 50 * s, midY, ""},            // beyond the bands
    };
    for (const Case& c : cases) {
        touch(c.x, c.y);
        EXPECT_EQ(arrows(), c.held) << c.x << "," << c.y;
        // Lifting must release everything, or the next row would start with keys still held.
        lift();
        EXPECT_EQ(arrows(), "");
    }
    touch(mid, b.y + near);
    // 38 is the key code of the up arrow.
    EXPECT_TRUE(keyboard_multicheck(38)) << "the stick drives the logical input too";
    lift();
}

TEST_F(Touch, TheKnobFollowsOnlyAlongTheAxisOverTheBase) {
    const TouchRect b = controls->stickBase();
    const double s = controls->analog_scale;
    touch(b.x + 30, b.y - 20 * s);  // on the up band, above the base
    // Sideways the finger is over the base, so the knob follows it, 21 units of scale to its left.
    // Vertically it is above the base, so the knob keeps its rest place, 9 units in.
    EXPECT_DOUBLE_EQ(controls->analog_center_x, b.x + 30 - 21 * s);
    EXPECT_DOUBLE_EQ(controls->analog_center_y, b.y + 9 * s);
    lift();
    EXPECT_DOUBLE_EQ(controls->analog_center_x, b.x + 9 * s);
}

// One touch must show both as the raw key and as the logical action: Z as 13, X as 16. "Pressed"
// lasts a single frame, after which the key is only held.
TEST_F(Touch, AButtonIsSeenAsItsKeyAndAsTheAction) {
    const TouchRect z = controls->zButton();
    touch(z.x + 5, z.y + 5);
    EXPECT_TRUE(rt::keyboard_check_pressed('Z'));
    EXPECT_TRUE(keyboard_multicheck_pressed(13));
    step();
    EXPECT_TRUE(rt::keyboard_check('Z'));
    EXPECT_FALSE(keyboard_multicheck_pressed(13));
    lift();
    const TouchRect x = controls->xButton();
    touch(x.x + 5, x.y + 5);
    EXPECT_TRUE(keyboard_multicheck_pressed(16));
    lift();
}

// On a machine that reports no touch screen the controls stay hidden; the
// first touch shows them and is taken as usual, and a held button is drawn
// pressed (sunk and darker), its letter still on it.
TEST_F(Touch, TheControlsShowFromTheFirstTouchAndAHeldButtonLooksPressed) {
    // Finds the Z button among the current draw commands, null if it isn't drawn. The pointer
    // leads into that list, so it has to be fetched again after a step.
    auto zDrawn = [&]() -> const rt::DrawSprite* {
        for (const rt::DrawCommand& c : e.draw.commands)
            if (auto* d = std::get_if<rt::DrawSprite>(&c.op); d && d->sprite == rt::sprite_find("spr_z_button")) return d;
        return nullptr;
    };
    step(3);
    EXPECT_EQ(zDrawn(), nullptr);
    const TouchRect z = controls->zButton();
    touch(z.x + 5, z.y + 5);
    EXPECT_TRUE(rt::keyboard_check_pressed('Z'));
    const rt::DrawSprite* held = zDrawn();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->frame, 0);
    EXPECT_EQ(held->color, rt::c_gray);
    EXPECT_GT(held->y, z.y);
    lift();
    const rt::DrawSprite* up = zDrawn();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->color, rt::c_white);
    EXPECT_EQ(up->y, z.y);
}

TEST_F(Touch, APlatformThatReportsATouchScreenShowsThemFromTheStart) {
    // No finger goes down in this test; the report alone must bring the controls up.
    e.input.reportTouchScreen();
    step();
    bool drawn = false;
    for (const rt::DrawCommand& c : e.draw.commands)
        if (auto* d = std::get_if<rt::DrawSprite>(&c.op)) drawn = drawn || d->sprite == rt::sprite_find("spr_x_button");
    EXPECT_TRUE(drawn);
}

TEST_F(Touch, TheEditorMovesControlsWithoutPressingAndSavesOnClosing) {
    openEditor();
    EXPECT_EQ(controls->edit, 1);
    EXPECT_DOUBLE_EQ(controls->black_fade, 0.4);
    const TouchRect z = controls->zButton();
    touch(z.x + 5, z.y + 5);
    EXPECT_FALSE(rt::keyboard_check('Z')) << "dragging presses nothing";
    // The finger drags in small moves, and the button stays under it.
    double fx = z.x + 5, fy = z.y + 5;
    // Moves at most 8 per frame on each axis and stops exactly at (300, 200).
    while (fx > 300 || fy > 200) {
        fx = std::max(300.0, fx - 8);
        fy = std::max(200.0, fy - 8);
        e.input.touchMove(1, fx, fy);
        step();
    }
    step();
    // The button ends centred under the finger: at scale 2.5 its corner is 300 - 48.75 = 251.25
    // across and 200 - 45 = 155 down. This has to be checked before the size is changed below.
    EXPECT_DOUBLE_EQ(controls->zx, 300 - 19.5 * controls->button_scale);
    EXPECT_DOUBLE_EQ(controls->zy, 200 - 18 * controls->button_scale);
    lift();

    tap(535, 80);  // button size up
    tap(460, 216);  // opacity down
    tap(535, 170);  // stick look
    // One tap moves the size from 2.5 to 2.6 and the opacity from 0.5 to 0.45. The stick's size
    // wasn't tapped and keeps 3.3.
    EXPECT_DOUBLE_EQ(controls->button_scale, 2.6);
    EXPECT_DOUBLE_EQ(controls->controls_opacity, 0.45);
    EXPECT_EQ(controls->joystick_type, 1);
    EXPECT_DOUBLE_EQ(controls->analog_scale, 3.3);

    // Changes stay in memory until the editor closes, which takes two more taps: edit goes from 1
    // to 2, then to 0.
    EXPECT_FALSE(saves.exists("touchconfig.ini"));
    openEditor();
    EXPECT_EQ(controls->edit, 2);
    openEditor();
    EXPECT_EQ(controls->edit, 0);
    EXPECT_DOUBLE_EQ(controls->black_fade, 0);
    rt::IniFile ini = rt::IniFile::open(e.files, "touchconfig.ini");
    // The fallback of 0 differs from each expected value, so a key left out of the file fails
    // here.
    EXPECT_DOUBLE_EQ(ini.readReal("CONFIG", "button_scale", 0), 2.6);
    EXPECT_DOUBLE_EQ(ini.readReal("CONFIG", "zx", 0), controls->zx);
    EXPECT_DOUBLE_EQ(ini.readReal("CONFIG", "joystick_type", 0), 1);

    // The rectangle is asked for again, as both place and size have changed.
    const TouchRect moved = controls->zButton();
    touch(moved.x + 5, moved.y + 5);
    EXPECT_TRUE(rt::keyboard_check('Z')) << "the button works where it was put";
    lift();
}

TEST_F(Touch, EditorStepsStopExactlyAtTheirBounds) {
    openEditor();
    // Steps of 0.05 go from 0.5 to 0.1 in eight taps; the other twelve must change nothing. The
    // exact comparison also rules out a rounding remainder from the repeated steps.
    for (int i = 0; i < 20; ++i) tap(460, 220);
    EXPECT_EQ(controls->controls_opacity, 0.1);
    // Five steps of 0.1 reach the upper bound of 3, the rest press against it.
    for (int i = 0; i < 20; ++i) tap(535, 80);
    EXPECT_EQ(controls->button_scale, 3);
    for (int i = 0; i < 40; ++i) tap(460, 130);
    EXPECT_EQ(controls->analog_scale, 1);
    for (int i = 0; i < 40; ++i) tap(535, 220);
    EXPECT_EQ(controls->controls_opacity, 1);

    tap(300, 420);  // reset
    EXPECT_DOUBLE_EQ(controls->button_scale, 2.5);
    EXPECT_DOUBLE_EQ(controls->controls_opacity, 0.5);
    // Closing from the first page takes two taps, and only then is the file written.
    openEditor();
    openEditor();
    rt::IniFile ini = rt::IniFile::open(e.files, "touchconfig.ini");
    EXPECT_DOUBLE_EQ(ini.readReal("CONFIG", "analog_scale", 0), 3.3) << "the reset defaults are written";
}

// Each editor row's arrow pair is drawn at twice its size from the left tap
// box to the right one: the player sees an arrow over each box to tap.
TEST_F(Touch, EachArrowPairShowsAnArrowOverBothOfItsTapBoxes) {
    const rt::Sprite& arrows = e.sprites.get(rt::sprite_find("spr_arrow_leftright"));
    const rt::Image& img = arrows.images.at(0);
    // The image has to be 41 wide for its doubled width to span 459.5 to 541.5. The column
    // arithmetic below rests on this, so the test stops here if it fails.
    ASSERT_DOUBLE_EQ(459.5 + 2 * img.w, 541.5);
    // An arrow stands taller than the dotted line between the two.
    auto arrowBetween = [&](double x1, double x2) {
        int rows = 0;
        for (int y = 0; y < img.h; ++y) {
            bool ink = false;
            // Turns screen positions into image columns: 459.5 to 469.5 is columns 0 to 4, 531.5
            // to 541.5 is 36 to 40. A row counts once if any pixel in them isn't fully
            // transparent.
            for (int x = int((x1 - 459.5) / 2); x < int((x2 - 459.5) / 2); ++x) ink = ink || img.alpha(x, y) != 0;
            rows += ink;
        }
        return rows >= 3;
    };
    EXPECT_TRUE(arrowBetween(459.5, 469.5)) << "the arrow that steps down";
    EXPECT_TRUE(arrowBetween(531.5, 541.5)) << "the arrow that steps up";
}

// A layout file with broken and impossible values still gives controls
// that work: non-numbers take their defaults, the rest is held in range.
TEST(TouchLayoutFile, ValuesAreCheckedOnReading) {
    shell_test::TempDir dir;
    rt::Files files(dir.path().string());
    struct Case {
        std::string key, value;
        // A pointer to member lets one loop check a different field in each row.
        double TouchLayout::*field;
        double expected;
    };
    // Positions may pass the edge by half a control: zx stops at -19.5 * 2.5 = -48.75, zy at 480 -
    // 45 = 435, and the stick's analog_posy at -29.5 * 3.3 = -97.35.
    const std::vector<Case> cases = {
        {"button_scale", "nan", &TouchLayout::button_scale, 2.5},
        {"button_scale", "inf", &TouchLayout::button_scale, 2.5},
        {"button_scale", "0", &TouchLayout::button_scale, 1},
        {"button_scale", "-3", &TouchLayout::button_scale, 1},
        {"button_scale", "7", &TouchLayout::button_scale, 3},
        {"analog_scale", "9.5", &TouchLayout::analog_scale, 4},
        {"analog_scale", "lots", &TouchLayout::analog_scale, 3.3},
        {"controls_opacity", "0", &TouchLayout::controls_opacity, 0.1},
        {"controls_opacity", "1e300", &TouchLayout::controls_opacity, 1},
        {"joystick_type", "5", &TouchLayout::joystick_type, 1},
        {"joystick_type", "-1", &TouchLayout::joystick_type, 0},
        {"zx", "-5000", &TouchLayout::zx, -19.5 * 2.5},
        {"zy", "99999", &TouchLayout::zy, 480 - 18 * 2.5},
        {"analog_posx", "nan", &TouchLayout::analog_posx, 13.65},
        {"analog_posy", "-1e9", &TouchLayout::analog_posy, -29.5 * 3.3},
    };
    for (const Case& c : cases) {
        // Each write leaves a single key in the file, so the others have to come from the
        // defaults.
        dir.write("touchconfig.ini", "[CONFIG]\n" + c.key + "=" + c.value + "\n");
        TouchLayout layout;
        layout.read(rt::IniFile::open(files, "touchconfig.ini"));
        EXPECT_DOUBLE_EQ(layout.*c.field, c.expected) << c.key << "=" << c.value;
        EXPECT_DOUBLE_EQ(layout.cx, 565) << "the other keys keep their defaults";
    }
    // Bytes that form no section or key must leave the defaults in place, such as 465 for zx.
    dir.write("touchconfig.ini", "\x01\xff garbage");
    TouchLayout layout;
    layout.read(rt::IniFile::open(files, "touchconfig.ini"));
    EXPECT_DOUBLE_EQ(layout.zx, 465);
}
