// The earlier Fortress Climb: the heart's walk, jump and lift, the movers'
// waypoints, the spike's respawn, the resting platform, and the two test
// rooms that no way of the game leads to.
#include "core/globals.h"
#include "core/room_table.h"
#include "minigames/fortress_prototype.h"
#include "rooms/test_rooms.h"
#include "tests/overworld/fixture.h"

namespace mg_test {
namespace {

using ow_test::Piece;

class Prototype : public ow_test::OverworldTest {
protected:
    // The heart stands at (hx, hy) on a floor whose top is y 300.
    void build(double hx, double hy, std::vector<Piece> pieces) {
        // The floor and the heart go in behind the test's own pieces, which is why the list is
        // taken by value.
        pieces.push_back({"obj_fc_solid", 0, 300, {{"width", "154"}, {"height", "20"}}});
        pieces.push_back({"obj_fc_heartmove", hx, hy});
        enter(buildRoom(-100, -100, pieces, 160, 640), "Null", 270, false);
        step();
    }
    qm::obj_fc_heartmove& heart() { return *rt::instance_first<qm::obj_fc_heartmove>(); }
};

}  // namespace

TEST_F(Prototype, TheHeartWalksTwoAFrameAndJumpsThreeAFrameWhileUpIsHeld) {
    build(40, 280, {});
    // Lets the heart come to rest on the floor, so x0 and y0 are its standing place and not a
    // point of its fall.
    step(20);
    const double x0 = heart().x, y0 = heart().y;
    hold({rt::vk::right}, 5);
    EXPECT_EQ(heart().x, x0 + 10);
    // The first two frames get the jump going; the next one is measured alone and must rise by
    // exactly 3.
    hold({rt::vk::up}, 2);
    const double rising = heart().y;
    hold({rt::vk::up}, 1);
    EXPECT_EQ(heart().y, rising - 3);
    hold({rt::vk::up}, 30);
    step(60);
    EXPECT_NEAR(heart().y, y0, 1);  // back on the floor
    EXPECT_TRUE(heart().standing());
}

TEST(Waypoints, AMoverGoesOneAFrameOnEachAxisAndTurnsAtEachEnd) {
    qm::Waypoints w;
    w.start(30, 280);
    // Point 0 is the start, (30, 280). The way to (33, 278) is 3 across and 2 up, so y arrives
    // after two frames and waits while x takes its third. The way back begins in the very next
    // frame, without a rest at either end.
    w.point[1] = {33, 278};
    double x = 30, y = 280;
    std::vector<std::pair<double, double>> path;
    for (int i = 0; i < 7; ++i) {
        w.advance(x, y);
        path.emplace_back(x, y);
    }
    EXPECT_EQ(path, (std::vector<std::pair<double, double>>{{31, 279}, {32, 278}, {33, 278}, {32, 279}, {31, 280},
                                                             {30, 280}, {31, 279}}));
}

TEST_F(Prototype, APlatformCarriesTheHeartThatStandsOnIt) {
    build(40, 200, {{"obj_fc_platform1", 30, 250, {{"width", "30"}, {"height", "6"}, {"point[1][0]", "100"}}}});
    auto* p = rt::instance_first<qm::obj_fc_platform1>();
    step(30);  // the heart falls onto it
    ASSERT_NEAR(heart().bbox().bottom, p->bbox_top(), 1);
    // The distance must stay exactly the same for 20 frames, so the heart gets the platform's full
    // movement in each of them. At one pixel a frame the platform is still on its way from 30 to
    // 100 and does not turn during the check.
    const double gap = heart().x - p->x;
    step(20);
    EXPECT_EQ(heart().x - p->x, gap);
    EXPECT_NEAR(heart().bbox().bottom, p->bbox_top(), 1);
}

TEST_F(Prototype, AHeartInsideAPlatformIsLiftedTwoAFrame) {
    build(40, 280, {{"obj_fc_platform", 30, 286, {{"width", "40"}, {"height", "6"}}}});
    heart().y = 283;  // inside the platform's top
    const double y0 = heart().y;
    step();
    // From 283 the heart must be at 281.5 or higher: a lift of 2, with half a pixel left for other
    // movement in that frame and a tiny margin for rounding.
    EXPECT_LE(heart().y, y0 - 2 + 0.5 + 1e-9);
}

TEST_F(Prototype, ASpikeSendsTheHeartBackAndTheRestingPlatformWaitsThirtyFrames) {
    build(40, 280, {{"obj_fc_spike", 80, 292}, {"obj_fc_platform2", 100, 250,
                     {{"width", "30"}, {"height", "6"}, {"point[1][1]", "200"}}}});
    step(20);
    const double y0 = heart().y;
    // Puts the heart over the spike at x 80. One step later it is back at (40, 280), where the
    // room created it; the height is checked loosely because it may already be falling again.
    heart().x = 75;
    step();
    EXPECT_EQ(heart().x, 40);
    EXPECT_NEAR(heart().y, 280, 1);
    step(20);
    EXPECT_NEAR(heart().y, y0, 1);
    auto* rest = rt::instance_first<qm::obj_fc_platform2>();
    // Sets the heart above the second platform, to drop onto it.
    heart().x = 105;
    heart().y = 230;
    step(10);  // it lands on the platform
    EXPECT_EQ(rest->y, 250);
    // Ten frames on, the platform still stood at 250; after thirty more it has left for its other
    // point at y 200.
    step(30);
    EXPECT_LT(rest->y, 250);
    // Takes the heart off, so the platform can go home, and 200 frames leave ample time for that.
    // stepped must be 0 again as well.
    heart().respawn();
    step(200);
    EXPECT_EQ(rest->y, 250);
    EXPECT_EQ(rest->stepped, 0);
}

TEST_F(Prototype, TheTestRoomsLeadIntoTheForestAndNoRoomLeadsToThem) {
    // Entering a room sets its four exits in the globals, so each room is entered and its exits
    // read. The loop covers the rooms numbered below the first test room; a room added behind it
    // is not checked here.
    for (int room = 0; room < qm::room_fortressclimb_test; ++room) {
        enter(room, "Null", 270, false);
        for (double exit : {qm::global.nextroomA, qm::global.nextroomB, qm::global.nextroomC, qm::global.nextroomD})
            EXPECT_TRUE(exit != qm::room_fortressclimb_test && exit != qm::room_new_fortressclimb) << room;
    }
    for (int room : {qm::room_fortressclimb_test, qm::room_new_fortressclimb}) {
        SCOPED_TRACE(room);
        enter(room, "Null", 270, false);
        step(2);
        EXPECT_TRUE(rt::instance_exists<qm::obj_fortressclimb>());
        EXPECT_EQ(qm::global.nextroomA, qm::room_tundra1);
        EXPECT_EQ(qm::global.nextroomB, qm::room_forest2);
    }
}

}  // namespace mg_test
