// The dock's invitation and launch point, the boat ride on both routes with
// its scrolling, and the boats that sail on their own.
#include "chapter2/boat_ride.h"
#include "chapter2/boats.h"
#include "core/room_table.h"
#include "dialogue/choicers.h"
#include "shell/fades.h"
#include "tests/chapter2/circus_fixture.h"

namespace ow_test {
namespace {

using qm::global;

class Dock : public CircusTest {
protected:
    // On the jetty, just left of the launch point, facing it.
    void toLaunchPoint() { placePlayer(582, 104, 0); }
    bool launched() { return rt::instance_exists<qm::obj_fadeout>(); }
    bool laddersDrawn() {
        for (const rt::TileLayer& l : rt::engine().tileLayers())
            if (l.depth == 890000) return true;
        return false;
    }
};

// The Confirm that closes the invitation does not launch the boat; the next does.
TEST_F(Dock, TheGuideInvitesAndTheLaunchPointTakesTheNextConfirm) {
    enter(qm::room_forest13, "A", 0, false);
    toLaunchPoint();
    ASSERT_TRUE(waitForBox(10));
    EXPECT_EQ(global.typer, 7);
    EXPECT_TRUE(instances_of("obj_ladders").empty());
    EXPECT_FALSE(laddersDrawn());
    EXPECT_EQ(instances_of("obj_puzzlezavovo").size(), 1u);
    settle();
    EXPECT_EQ(readBox(), 2);
    EXPECT_FALSE(launched());
    step(2);
    press(kZ);
    ASSERT_TRUE(launched());
    step(30);
    EXPECT_EQ(rt::room(), qm::room_forest14);
}

TEST_F(Dock, TheLaunchPointWaitsForAMovingPlayerFacingIt) {
    struct Case {
        const char* name;
        double facing;
        bool frozen, launches;
    } cases[] = {
        {"facing it", 0, false, true},
        {"facing away", 180, false, false},
        {"held by a scene", 0, true, false},
    };
    global.genocide = 1;  // no guide, no invitation
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(qm::room_forest13, "A", 0);
        EXPECT_FALSE(qm::writer_exists());
        EXPECT_TRUE(instances_of("obj_puzzlezavovo").empty());
        toLaunchPoint();
        player().set_direction(c.facing);
        global.move = c.frozen ? 0 : 1;
        step();
        press(kZ);
        EXPECT_EQ(launched(), c.launches);
    }
}

TEST_F(Dock, AfterTheRideTheLaddersStayAndNothingPlays) {
    global.flag[25] = 1;
    enter(qm::room_forest13, "A", 0);
    step(5);
    EXPECT_FALSE(qm::writer_exists());
    EXPECT_EQ(instances_of("obj_ladders").size(), 2u);
    EXPECT_TRUE(laddersDrawn());
    EXPECT_TRUE(instances_of("obj_boatride_start").empty());
    EXPECT_TRUE(instances_of("obj_puzzlezavovo").empty());
}

class Ride : public CircusTest {
protected:
    qm::obj_boatride* ride() { return rt::instance_first<qm::obj_boatride>(); }
    // The frames without a box before the next opens.
    int quietFrames(int limit = 300) {
        int n = 0;
        for (; n < limit && !writer(); ++n) step();
        return n;
    }
};

TEST_F(Ride, TheGuideTalksWithThreeRepliesAndTheBoatComesAshore) {
    enter(qm::room_forest14, "A", 0, false);
    EXPECT_EQ(global.flag[25], 1);
    quietFrames();
    EXPECT_EQ(global.typer, 7);
    const long opened = e.frame();
    EXPECT_EQ(readBox(), 3);
    quietFrames();
    EXPECT_GE(e.frame() - opened, 90);
    // The cursor has a second row on pages 10 and 18 only.
    std::vector<int> moved;
    for (int i = 0; i < 2000 && writer(); ++i) {
        auto* cursor = rt::instance_first<qm::obj_choicer_vertical3>();
        if (cursor && writer()->halt != 0) {
            const double before = cursor->y;
            press(kDown);
            if (cursor->y != before) moved.push_back(int(writer()->stringno));
            press(kUp);
            press(kZ);
            step();
            continue;
        }
        i % 2 ? press(kZ) : press(kX);
    }
    EXPECT_EQ(moved, (std::vector<int>{10, 18}));
    step(60);
    EXPECT_EQ(rt::room(), qm::room_forest15);
    EXPECT_EQ(player().x, 160);  // ashore by the ladder down to the dock
}

TEST_F(Ride, TheUnseenVoiceSpeaksTwiceWithNinetyQuietFramesBetween) {
    global.genocide = 1;
    enter(qm::room_forest14, "A", 0, false);
    quietFrames();
    EXPECT_EQ(global.typer, 36);
    EXPECT_EQ(readBox(), 10);
    EXPECT_GE(quietFrames(), 89);
    EXPECT_EQ(readBox(), 7);
    step(60);
    EXPECT_EQ(rt::room(), qm::room_forest15);
}

TEST_F(Ride, TheWaterCyclesEveryTwentyFramesAndTheShoresEveryEightHundred) {
    enter(qm::room_forest14, "A", 0, false);
    std::vector<int> offsets;
    for (int i = 0; i < 21; ++i) {
        offsets.push_back(int(ride()->xoff));
        step();
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(offsets[size_t(i)], (offsets[0] + i) % 20);
    EXPECT_EQ(offsets[20], offsets[0]);
    auto* water = rt::instance_first<qm::obj_ridewater>();
    EXPECT_EQ(water->x, water->xstart - (int(ride()->xoff) + 19) % 20);
    auto shore = [&] {
        for (const rt::TileLayer& l : e.tileLayers())
            if (l.depth == 1000000) return l.xoffset;
        return 0.0;
    };
    const double start = shore(), shift = ride()->xoff2;
    step(int((400 - shift) * 2) - 1);
    EXPECT_DOUBLE_EQ(shore() - start, -(400 - shift) + 0.5);
    step();
    EXPECT_DOUBLE_EQ(ride()->xoff2, 0);
    EXPECT_DOUBLE_EQ(shore() - start, shift);
}

TEST_F(Ride, BoatsSendTheNextOffOnceAndTheLastOnesSink) {
    enter(buildRoom(20, 20, {{"obj_newboat", 165, 200}, {"obj_lastboat", 0, 100}}, 640, 240), "Null", 270, false);
    const int first = instances_of("obj_lastboat").front()->id;
    step(25);
    // The first boat stops at its mark, where the next sets off from the start.
    rt::GameObject* last = e.find(first);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->x, 60);
    EXPECT_EQ(instances_of("obj_lastboat").size(), 2u);
    step(20);
    EXPECT_EQ(last->image_alpha, 1);
    step(10);
    EXPECT_LT(last->image_alpha, 1);
    EXPECT_LT(last->image_angle, 0);
    step(15);
    EXPECT_EQ(e.find(first), nullptr);
    // The path's boat has turned up the river once, and sent one boat after it.
    EXPECT_EQ(instances_of("obj_newboat").size(), 2u);
    EXPECT_EQ(rt::instance_first<qm::obj_newboat>()->noboat, 0);
}

}  // namespace
}  // namespace ow_test
