// The soul's jump, grace and buffer, its fall, and the pieces it meets.
#include <algorithm>

#include "minigames/blocks.h"
#include "minigames/hazards.h"
#include "tests/minigames/climb_fixture.h"

namespace mg_test {
namespace {

using qm::SoulKeys;
// The first frame of a real key press counts as both held and pressed, so kUpPress sets the last
// two flags together. kUpHeld sets the held flag alone and stands for the frames after it.
constexpr SoulKeys kNone{}, kRight{false, true, false, false}, kUpHeld{false, false, true, false},
    kUpPress{false, false, true, true};

class SoulTest : public ClimbTest {
protected:
    // The soul stands on a floor whose top is y 400, the floor ending at x 100.
    void SetUp() override {
        ClimbTest::SetUp();
        climb(80, 391, {block(0, 400, 100, 16)}, false);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests below can rely on
        // a soul that stands.
        ASSERT_TRUE(soul().standing());
    }
    // Rise of a jump with Up held `held` frames (the press included).
    double apex(int held) {
        // y grows downward, so the highest point is the smallest y. The loop runs all 59 frames
        // after the press, which lets callers count on the soul having come down again.
        double start = soul().y, top = start;
        move(kUpPress);
        for (int f = 1; f < 60; ++f) {
            move(f < held ? kUpHeld : kNone);
            top = std::min(top, soul().y);
        }
        return start - top;
    }
};

struct JumpCase {
    int held;
    double rise;
};
class JumpHeight : public SoulTest, public ::testing::WithParamInterface<JumpCase> {};

// The rise is 3.5 px for each held frame up to 16, plus the 10.5 of slowing down (3 + 2.5 + 2 +
// 1.5 + 1 + 0.5). One frame gives 3.5 + 10.5 = 14, four give 14 + 10.5 = 24.5, and 40 give no more
// than 16.
TEST_P(JumpHeight, RisesAsLongAsUpIsHeld) { EXPECT_DOUBLE_EQ(apex(GetParam().held), GetParam().rise); }

// 16 frames at full speed, then the rise slows by the gravity: 56 + 10.5.
INSTANTIATE_TEST_SUITE_P(Holds, JumpHeight,
                         ::testing::Values(JumpCase{1, 14}, JumpCase{4, 24.5}, JumpCase{16, 66.5}, JumpCase{40, 66.5}));

// Walking off the edge, then Up pressed in the n-th airborne frame.
class Grace : public SoulTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(Grace, AJumpIsForgivenInTheSecondToFourthFrameOffAnEdge) {
    soul().x = 95;
    while (soul().standing()) move(kRight);
    auto [frame, jumps] = GetParam();
    // The walk's last move was already the first airborne frame, so frame - 1 idle moves follow:
    // for frame 1 the press comes at once, for frame 4 after three.
    for (int f = 1; f < frame; ++f) move();
    move(kUpPress);
    // Comparing two truth values lets one line check both the frames that must jump and those that
    // must not. Upward speed is negative.
    EXPECT_EQ(soul().yspd == -qm::obj_soul_player::kJump, jumps) << "airborne frame " << frame;
}

INSTANTIATE_TEST_SUITE_P(Frames, Grace,
                         ::testing::Values(std::pair{1, false}, std::pair{2, true}, std::pair{4, true},
                                           std::pair{5, false}));

// Up pressed k frames before the landing and held on: a jump on landing
// for k up to 4.
class Buffer : public SoulTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(Buffer, APressJustBeforeLandingJumpsOnLanding) {
    auto [early, jumps] = GetParam();
    // Both drops must start from the same state, timers included, because the second relies on the
    // frame count measured by the first.
    auto drop = [&] {
        soul().y = 300;
        soul().yspd = 0;
        soul().coyote_timer = 0;
        soul().exjump_timer = 0;
    };
    drop();
    int landing = 0;
    while (!soul().standing()) {
        move();
        ++landing;
    }
    drop();
    // Frame landing - 1 is the one that touches down, so early = 1 presses in that very frame, and
    // early = 4 presses three frames before it and holds on.
    for (int f = 0; f < landing; ++f) move(f == landing - early ? kUpPress : f > landing - early ? kUpHeld : kNone);
    ASSERT_TRUE(soul().standing());
    // This frame holds Up without a new press, so a jump here can come from the earlier press
    // alone.
    move(kUpHeld);
    EXPECT_EQ(soul().yspd == -qm::obj_soul_player::kJump, jumps) << early << " frames early";
}

INSTANTIATE_TEST_SUITE_P(Early, Buffer,
                         ::testing::Values(std::pair{1, true}, std::pair{4, true}, std::pair{5, false},
                                           std::pair{9, false}));

TEST_F(SoulTest, HoldingUpOnTheGroundDoesNotJumpAgain) {
    apex(40);
    ASSERT_TRUE(soul().standing());
    // Up is held but not pressed anew, which must leave the standing soul at rest.
    move(kUpHeld);
    EXPECT_EQ(soul().yspd, 0);
}

TEST_F(SoulTest, TheFallGrowsEverMoreSlowlyPastTheWalkSpeed) {
    soul().y = 100;
    soul().coyote_timer = 0;
    // The first step adds 0.5 (3.5 to 4.0), the second 0.4375. From y 100 the floor is far enough
    // away not to cut the fall short.
    soul().yspd = 3.5;
    move();
    EXPECT_DOUBLE_EQ(soul().yspd, 4.0);
    move();
    EXPECT_DOUBLE_EQ(soul().yspd, 4.4375);
}

TEST_F(SoulTest, AtTheFlagItNeitherWalksNorJumpsButFalls) {
    // The second argument turns the keys off: Right and Up are both given, yet x and yspd stay as
    // they were.
    soul().move({false, true, true, true}, true);
    EXPECT_EQ(soul().x, 80);
    EXPECT_EQ(soul().yspd, 0);
    soul().y = 300;
    soul().move({}, true);
    EXPECT_GT(soul().yspd, 0);
}

// ---------------------------------------------------------------- pieces

TEST_F(ClimbTest, ASoulOnAMovingPlatformRidesAlongAndIsCarriedUpAndDown) {
    climb(60, 391, {piece("obj_motion_platform", 50, 400, {{"width", "48"}, {"height", "8"}, {"x1", "150"}}),
                    piece("obj_vertical_platform", 200, 300, {{"width", "48"}, {"height", "8"}, {"y1", "340"}})});
    // No key is held, so the 20 px from x 60 to 80 come from the platform.
    step(20);
    EXPECT_NEAR(soul().x, 80, 1.0);
    EXPECT_TRUE(soul().standing());
    // Onto the vertical one, then ride it down and back up.
    soul().x = 210;
    soul().y = 280;
    step(15);
    auto* lift = rt::instance_first<qm::obj_vertical_platform>();
    for (int f = 0; f < 60; ++f) {
        step();
        ASSERT_NEAR(soul().bbox_bottom(), lift->bbox_top(), 1.0) << "frame " << f;
    }
}

TEST_F(ClimbTest, TheSoulWalksThroughAVerticalPlatformSidewaysButNotThroughABlock) {
    climb(20, 391, {block(0, 400, 320, 16), piece("obj_vertical_platform", 60, 380, {{"width", "16"}, {"height", "20"}, {"y1", "380"}}),
                    block(150, 360, 16, 40)});
    hold({ow_test::kRight}, 40);
    EXPECT_GT(soul().x, 80);
    EXPECT_LT(soul().bbox_right(), 151);
}

class SpikeKinds : public ClimbTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SpikeKinds, ATouchBreaksTheSoulWhichComesBackAtItsStartOnceTheShardsAreGone) {
    climb(20, 391, {block(0, 400, 320, 16), piece(GetParam(), 200, 392, {{"width", "2"}})});
    // Looking the spike up by obj_spike finds each of the three kinds, and its current x and y are
    // used because a moving one may have left its starting place.
    auto* spike = rt::engine().all<qm::obj_spike>().front();
    soul().x = spike->x;
    soul().y = spike->y - 4;
    step();
    ASSERT_FALSE(soul().visible);
    EXPECT_EQ(rt::instance_number<qm::obj_death_cut>(), 6);
    // Touched again while broken: nothing more.
    step();
    EXPECT_EQ(rt::instance_number<qm::obj_death_cut>(), 6);
    int frames = 0;
    // The limit of 120 frames turns a soul that stays broken into a failed test instead of an
    // endless loop.
    while (!soul().visible && frames < 120) {
        step();
        ++frames;
    }
    EXPECT_TRUE(soul().visible);
    EXPECT_FALSE(rt::instance_exists<qm::obj_death_cut>());
    EXPECT_GE(frames, 38);
    EXPECT_EQ(soul().x, 20);
    EXPECT_EQ(soul().y, 391);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpikeKinds, ::testing::Values("obj_spike", "obj_motion_spike", "obj_vertical_spike"));

}  // namespace
}  // namespace mg_test
