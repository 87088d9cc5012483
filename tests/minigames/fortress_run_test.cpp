// A run of Fortress Climb: its timer and score, the pause, the win and its
// one payment, and the replay that climbs the tower.
#include "core/globals.h"
#include "core/room_table.h"
#include "minigames/blocks.h"
#include "minigames/fortress_run.h"
#include "minigames/hazards.h"
#include "shell/fades.h"
#include "tests/minigames/climb_fixture.h"

#include <fstream>
#include <sstream>

namespace mg_test {
namespace {

using qm::obj_perm;

// The clock counts 30 frames to a second and cuts the hundredths off without rounding: 29 frames
// are 96.67 hundredths and show as 96. 1799 frames are 59 seconds and 29 frames, and 108000 make
// an hour.
TEST(FortressTimer, ShowsHoursMinutesSecondsAndHundredthsOfASecond) {
    const std::pair<double, const char*> cases[] = {
        {0, "Timer:#00:00:00.00"},    {1, "Timer:#00:00:00.03"},    {29, "Timer:#00:00:00.96"},
        {1799, "Timer:#00:00:59.96"}, {1800, "Timer:#00:01:00.00"}, {108000, "Timer:#01:00:00.00"},
    };
    for (auto [frames, text] : cases) EXPECT_EQ(obj_perm::timerText(frames), text) << frames;
}

class RunTest : public ClimbTest {
protected:
    obj_perm& perm() { return *rt::instance_first<obj_perm>(); }
    // A floor, the soul on it, a lift and the flag far to the right.
    void SetUp() override {
        ClimbTest::SetUp();
        run();
    }
    // Separate from SetUp so a test can start a second climb with the globals of the first. The
    // spike hangs at the top right, out of the soul's way, for the test that needs one to break
    // on.
    void run() {
        climb(20, 461, {block(0, 470, 320, 10),
                        piece("obj_motion_platform", 100, 300, {{"width", "48"}, {"height", "8"}, {"x1", "200"}}),
                        piece("obj_win_flag", 280, 446), piece("obj_spike", 300, 0)});
    }
    void touchFlag() {
        // Moves the soul along the floor into the flag at x 280; the step lets the touch take
        // effect.
        soul().x = 276;
        step();
    }
};

TEST_F(RunTest, TheScoreIsZeroAtTheBottomAThousandAtTheTopAndNeverDrops) {
    // The room is 480 high, so the score is 0 at y 240 and 1000 at y 0.
    EXPECT_EQ(obj_perm::scoreAt(rt::room_height() - 240), 0);
    EXPECT_EQ(obj_perm::scoreAt(0), 1000);
    for (int f = 0; f < 60; ++f) {
        // Set again in every frame, since the soul would otherwise fall while the score is given
        // time to reach the top value.
        soul().y = 0;
        step();
    }
    double best = perm().heightscore;
    EXPECT_EQ(best, 1000);
    soul().y = 461;
    step(60);
    EXPECT_EQ(perm().heightscore, best);
}

TEST_F(RunTest, PausingFreezesTheSoulTheMoversAndTheTimerUntilGoingOn) {
    step(5);
    press(ow_test::kX);
    ASSERT_EQ(perm().game_speed, 0);
    auto* lift = rt::instance_first<qm::obj_motion_platform>();
    double lx = lift->x, timer = perm().timer;
    // Right is held for the whole pause, so a soul that still listened to the keys would leave x
    // 20.
    e.input.keyDown(ow_test::kRight);
    step(20);
    e.input.keyUp(ow_test::kRight);
    EXPECT_EQ(lift->x, lx);
    EXPECT_EQ(soul().x, 20);
    EXPECT_EQ(perm().timer, timer);
    // "否": back to the climb.
    press(ow_test::kRight);
    press(ow_test::kZ);
    EXPECT_EQ(perm().game_speed, 1);
    step(3);
    EXPECT_GT(lift->x, lx);
}

TEST_F(RunTest, ThePausePanelLeavesForTheTitle) {
    press(ow_test::kX);
    // Confirms without moving the cursor: the panel opens on the choice that leaves.
    press(ow_test::kZ);
    EXPECT_TRUE(rt::instance_exists<qm::obj_fadeout>());
    step(30);
    EXPECT_EQ(rt::room(), qm::room_fortressclimb_title);
}

TEST_F(RunTest, ShardsFlyAndTheSoulComesBackWhilePaused) {
    // Breaks the soul directly, without touching the spike. The pause follows at once, so the 90
    // frames for the shards and the return all pass at game_speed 0.
    qm::soul_break(soul(), *rt::instance_first<qm::obj_spike>());
    press(ow_test::kX);
    step(90);
    EXPECT_FALSE(rt::instance_exists<qm::obj_death_cut>());
    EXPECT_TRUE(soul().visible);
}

TEST_F(RunTest, TheFlagStopsTheTimerForbidsPauseAndItsPanelPaysTheFirstWinOnly) {
    qm::global.gold = 3;
    touchFlag();
    ASSERT_EQ(perm().won, 1);
    double timer = perm().timer;
    // The same key that pauses a running climb must do nothing once the flag is touched.
    press(ow_test::kX);
    EXPECT_EQ(perm().game_speed, 1);
    step(29);
    EXPECT_EQ(perm().show_won, 1);
    EXPECT_EQ(perm().timer, timer);
    // With the panel up, this key closes it and pays: 3 + 25 = 28. flag[28] is 1 from the payment
    // and becomes 2 by the time the title is reached.
    press(ow_test::kX);
    EXPECT_EQ(qm::global.gold, 28);
    EXPECT_EQ(qm::global.flag[28], 1);
    step(30);
    EXPECT_EQ(rt::room(), qm::room_fortressclimb_title);
    EXPECT_EQ(qm::global.flag[28], 2);
    // A second win pays nothing.
    run();
    touchFlag();
    step(30);
    press(ow_test::kX);
    EXPECT_EQ(qm::global.gold, 28);
}

// A file that cannot be opened gives an empty string, not an error.
std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(FortressReplay, ClimbsTheTowerWinsAndIsPaidOnTheTitle) {
    auto run = ow_test::run_game(900, "room_fortressclimb", read_file(QM_SOURCE_DIR "/tests/replays/fortress-climb.in"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.dump["room"], "room_fortressclimb_title");
    EXPECT_EQ(run.dump["globals"]["gold"], 25);
    EXPECT_EQ(run.dump["globals"]["flag"][28], 2);
    // The last sound of the whole run is the one heard on the title.
    EXPECT_EQ(run.events("sound").back()["name"], "mus_intronoise");
}

}  // namespace
}  // namespace mg_test
