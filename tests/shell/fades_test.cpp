// The room fades that scr_roomfade starts, and the three screen faders.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/room_table.h"
#include "shell/faders.h"
#include "shell/fades.h"
#include "tests/shell/fixture.h"

using namespace qm;

namespace {

// The tests start in room_area1, which the fixture has emptied, so that the fader is what acts on
// global.move and the room.
class Fades : public shell_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        start(room_area1);
    }
};

}  // namespace

TEST_F(Fades, AFadeOutCoversTheRoomInTenStepsAndLeavesOnTheEleventh) {
    scr_roomfade(0.1, "out", room_mines2);
    // At 0.1 a step the cover needs ten steps to become full, and movement stays locked
    // throughout.
    for (int i = 0; i < 10; ++i) {
        step();
        EXPECT_EQ(global.move, 0);
        EXPECT_EQ(e.room(), room_area1) << "frame " << i + 1;
    }
    step();
    EXPECT_EQ(e.room(), room_mines2);
}

TEST_F(Fades, ASecondCallOfTheSameKindOnlyChangesSpeedAndTarget) {
    scr_roomfade(0.1, "out", room_mines2);
    // The kind is read without regard to case, so "OUT" finds the fade already running. At 0.5 it
    // covers in two steps and leaves on the third.
    scr_roomfade(0.5, "OUT", room_mines3);
    ASSERT_EQ(rt::instance_number<obj_fadeout>(), 1);
    EXPECT_EQ(rt::instance_first<obj_fadeout>()->spd, 0.5);
    step(3);
    EXPECT_EQ(e.room(), room_mines3);
}

TEST_F(Fades, AFadeOutToMinusOneStaysBlack) {
    scr_roomfade(0.1, "out", -1);
    step(40);
    EXPECT_EQ(e.room(), room_area1);
    ASSERT_TRUE(rt::instance_exists<obj_fadeout>());
    // The tolerance is needed because 0.1 added ten times falls just short of 1 in floating point.
    EXPECT_GE(rt::instance_first<obj_fadeout>()->image_alpha, 1 - 1e-9);
    EXPECT_EQ(global.move, 0);
}

TEST_F(Fades, AFadeInGivesMovementBackWhenDone) {
    global.move = 1;
    // The target 7 is passed on purpose, to show that a fade-in ignores it.
    scr_roomfade(0.1, "In", 7);
    step(10);
    EXPECT_EQ(global.move, 0);
    EXPECT_TRUE(rt::instance_exists<obj_fadein>());
    step();
    EXPECT_EQ(global.move, 1);
    EXPECT_FALSE(rt::instance_exists<obj_fadein>());
    EXPECT_EQ(e.room(), room_area1) << "a fade-in goes nowhere";
}

TEST_F(Fades, MusicCrossFadesWithTheFade) {
    const int out = rt::sound_find("mus_shop"), in = rt::sound_find("mus_story");
    // Starting from 0 makes the final gain of 1 the work of the fade.
    rt::audio_sound_gain(in, 0, 0);
    scr_roomfade(0.1, "out", room_mines2, 1, out, in);
    step(15);
    EXPECT_DOUBLE_EQ(e.audio.gain(out), 0);
    EXPECT_DOUBLE_EQ(e.audio.gain(in), 1);
}

TEST_F(Fades, ThePersistentFaderUncoversTheNextRoomIn13Steps) {
    rt::instance_create<obj_persistentfader>(0, 0);
    rt::room_goto(room_mines1);
    step();
    EXPECT_TRUE(rt::instance_exists<obj_persistentfader>()) << "it lives on into the next room";
    // With the step that changed the room this makes 12; the 13th removes the fader.
    step(11);
    EXPECT_TRUE(rt::instance_exists<obj_persistentfader>());
    step();
    EXPECT_FALSE(rt::instance_exists<obj_persistentfader>());
}

TEST_F(Fades, CoversGrowOpaqueAndEndWithTheirRoom) {
    auto* white = rt::instance_create<obj_whitefader>(0, 0);
    auto* black = rt::instance_create<obj_unfader>(0, 0);
    black->tspeed = 0.03;
    EXPECT_EQ(rt::instance_number<obj_whitefader>(), 1) << "the two covers are separate types";
    // 125 equal steps from 0 to 1 are 0.008 each, so after 124 white is still just short of
    // opaque.
    step(124);
    EXPECT_LT(white->image_alpha, 1);
    step();
    EXPECT_GE(white->image_alpha, 1 - 1e-9) << "white after 125 frames";
    EXPECT_GT(black->image_alpha, 1) << "no cap: above 1 the cover simply stays";
    rt::room_goto(room_mines1);
    step();
    EXPECT_FALSE(rt::instance_exists<obj_whitefader>());
    EXPECT_FALSE(rt::instance_exists<obj_unfader>());
}
