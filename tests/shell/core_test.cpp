// The shared helpers of core/: character-counting strings, the small
// scripts, and the logical input with its clearing of a press.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/strings.h"
#include "tests/shell/fixture.h"

using namespace qm;

// Positions count from 1. In s, 你 is character 3, 好 is 5 and the last d is 12, though the two
// Chinese characters take three bytes each and s is 16 bytes long. A position outside the string
// gives an empty string, and string_pos gives 0 when nothing is found.
TEST(Strings, CountCharactersNotBytes) {
    const std::string s = "* 你 好 ,world";
    EXPECT_EQ(string_length(s), 12);
    EXPECT_EQ(string_char_at(s, 3), "你");
    EXPECT_EQ(string_char_at(s, 0), "");
    EXPECT_EQ(string_char_at(s, 13), "");
    EXPECT_EQ(string_copy(s, 3, 3), "你 好");
    EXPECT_EQ(string_copy(s, 0, 2), "* ");      // from before the start reads from 1
    EXPECT_EQ(string_copy(s, 11, 10), "ld");    // stops at the end
    EXPECT_EQ(string_pos("好", s), 5);
    EXPECT_EQ(string_pos("x", s), 0);
    EXPECT_EQ(string_count(" ", s), 3);
    EXPECT_EQ(string_lower("In"), "in");
}

// Whole numbers print without decimals and others with exactly two, so 2.5 becomes "2.50".
TEST(Strings, NumbersPrintAsTheGamePrintsThem) {
    const std::vector<std::pair<double, std::string>> cases = {
        {3, "3"}, {2.5, "2.50"}, {0.5, "0.50"}, {3.3, "3.30"}, {-4, "-4"}, {0, "0"}, {99999, "99999"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(string_num(v), text) << v;
}

// scr_addzero pads a single digit to two characters. scr_cost answers 1 when the gold covers the
// price, equality included: 10 gold pays for 10.
TEST(Helpers, SmallScripts) {
    EXPECT_EQ(scr_addzero("7"), "07");
    EXPECT_EQ(scr_addzero("10"), "10");
    EXPECT_EQ(scr_addzero("0"), "00");
    global.gold = 0;
    EXPECT_EQ(scr_cost(0), 1);  // the free juice costs nothing
    EXPECT_EQ(scr_cost(10), 0);
    global.gold = 10;
    EXPECT_EQ(scr_cost(10), 1);
    // Compared with a tolerance, because the way through radians is not exact in floating point.
    EXPECT_NEAR(degcos(60), 0.5, 1e-12);
    EXPECT_NEAR(degsin(90), 1, 1e-12);
    EXPECT_NEAR(degsin(-30), -0.5, 1e-12);
}

namespace {

// These tests mostly move the input alone with beginFrame, without a whole engine step.
class LogicalInput : public shell_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        start(0);
    }
    // Keys and pad buttons down in the next frame.
    void hold(std::initializer_list<int> keys, std::initializer_list<rt::PadButton> pads = {}) {
        for (int k : keys) e.input.keyDown(k);
        for (rt::PadButton b : pads) e.input.padButton(b, true);
        // The new state shows after beginFrame. Nothing is released here, so the caller must let
        // go of what it held.
        e.input.beginFrame();
    }
};

}  // namespace

TEST_F(LogicalInput, EachActionHasTwoCodesTwoKeysAndAPadButton) {
    struct Case {
        int code;
        int key;
        rt::PadButton pad;
    };
    // Two rows make one action: codes 0 and 13 are both confirm, here tried with Enter and Z, and
    // share pad button A.
    const std::vector<Case> cases = {
        {0, rt::vk::enter, rt::PadButton::A},  {13, 'Z', rt::PadButton::A},
        {1, 'X', rt::PadButton::B},            {16, rt::vk::shift, rt::PadButton::B},
        {2, rt::vk::control, rt::PadButton::X}, {17, 'C', rt::PadButton::X},
        {3, 'W', rt::PadButton::DpUp},         {38, rt::vk::up, rt::PadButton::DpUp},
        {4, 'S', rt::PadButton::DpDown},       {40, rt::vk::down, rt::PadButton::DpDown},
        {5, 'A', rt::PadButton::DpLeft},       {37, rt::vk::left, rt::PadButton::DpLeft},
        {6, 'D', rt::PadButton::DpRight},      {39, rt::vk::right, rt::PadButton::DpRight},
    };
    for (const Case& c : cases) {
        hold({c.key});
        EXPECT_TRUE(keyboard_multicheck_pressed(c.code)) << c.code;
        EXPECT_TRUE(keyboard_multicheck(c.code)) << c.code;
        // The key must be up before the pad's turn, or the next check would pass through the key.
        e.input.keyUp(c.key);
        e.input.beginFrame();
        EXPECT_FALSE(keyboard_multicheck(c.code)) << c.code;
        hold({}, {c.pad});
        EXPECT_TRUE(keyboard_multicheck_pressed(c.code)) << c.code;
        e.input.padButton(c.pad, false);
        e.input.beginFrame();
    }
    // Codes 7 and 99 belong to no action and stay false even with keys of several actions down.
    hold({'Z', 'X', 'C', rt::vk::up});
    EXPECT_FALSE(keyboard_multicheck_pressed(7));
    EXPECT_FALSE(keyboard_multicheck(99));
}

TEST_F(LogicalInput, ClearingConfirmHidesTheKeysAndThePadForTheRestOfTheFrame) {
    for (bool pad : {false, true}) {
        if (pad)
            hold({}, {rt::PadButton::A});
        else
            hold({'Z'});
        EXPECT_TRUE(keyboard_multicheck_pressed(13));
        scr_clearenter();
        EXPECT_FALSE(keyboard_multicheck_pressed(13)) << "pad " << pad;
        EXPECT_FALSE(keyboard_multicheck_pressed(0)) << "pad " << pad;
        EXPECT_FALSE(keyboard_multicheck(13)) << "pad " << pad;
        e.step();  // the next frame sees the button held, not pressed again
        EXPECT_TRUE(keyboard_multicheck(13)) << "pad " << pad;
        EXPECT_FALSE(keyboard_multicheck_pressed(13)) << "pad " << pad;
        // Both are let go whichever was used, so the next pass starts with nothing held and its
        // press counts as new.
        e.input.keyUp('Z');
        e.input.padButton(rt::PadButton::A, false);
        e.step();
    }
    // Key and pad button are down together, and one clearing must hide both, under either code of
    // the action.
    hold({rt::vk::shift}, {rt::PadButton::B});
    scr_clearshifts();
    EXPECT_FALSE(keyboard_multicheck_pressed(16));
    EXPECT_FALSE(keyboard_multicheck_pressed(1));
}
