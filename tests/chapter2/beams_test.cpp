// The mirrors' beam of room_forest4: its growth, its bends, four turns of a
// mirror and the road to the receiver.
#include "chapter2/light_beams.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "tests/chapter2/puzzle_fixture.h"

namespace ow_test {
namespace {

using qm::global;

class Beams : public PuzzleTest {
protected:
    qm::obj_lightstart& beam() { return *rt::instance_first<qm::obj_lightstart>(); }
    std::vector<rt::GameObject*> mirrors() { return instances_of("obj_mirror"); }
    // Turns a mirror from its left side, facing it.
    void turn(rt::GameObject& m) {
        placePlayer(m.x - 17, m.y - 14, 0);
        pressConfirm();
    }
};

TEST_F(Beams, TheBeamGrowsTenPxAFrameFromItsSourceAndBendsAtAMirrorByItsFrame) {
    enterQuiet(qm::room_forest4, 458);
    auto& b = beam();
    b.restart();
    EXPECT_EQ(b.headX(), b.x);
    EXPECT_EQ(b.headY(), b.y + 9);
    step();
    EXPECT_EQ(b.headX(), b.x + 10);
    // The first mirror stands at frame 0: the beam turns up at (210, 109).
    step(30);
    EXPECT_EQ(b.cur, 1);
    EXPECT_EQ(b.headX(), 210);
    EXPECT_LT(b.headY(), 109);
}

// The lamps and the receivers sort with the player by their feet: a player
// who walks past a lamp's south side is drawn in front of it and its beam.
TEST_F(Beams, ThePlayerSouthOfALampOrReceiverIsDrawnInFront) {
    for (const auto& [room, flag] : {std::pair{qm::room_forest4, 458.0}, std::pair{qm::room_forest12, 461.0}}) {
        SCOPED_TRACE(room);
        enterQuiet(room, flag);
        for (const char* kind : {"obj_lightstart", "obj_lightstart_2", "obj_lightreceptor", "obj_lightreceptor_vert"}) {
            for (rt::GameObject* o : instances_of(kind)) {
                placePlayer(o->x + 6, o->y + 4, 0);
                step();
                EXPECT_LT(player().depth, o->depth) << kind;
            }
        }
    }
}

TEST_F(Beams, FourTurnsOfAMirrorBringItsFrameBackAndEachStartsTheBeamAnew) {
    enterQuiet(qm::room_forest4, 458);
    rt::GameObject& m = *mirrors().front();
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        step(10);
        turn(m);
        EXPECT_EQ(m.image_index, k % 4);
        EXPECT_EQ(beam().cur, 0);
        EXPECT_LE(beam().headX(), beam().x + 20);  // two frames on from its source
    }
}

// Solved: the first and last mirrors turned once. Failed: a wrong turn
// sends the beam off for good; the next turn starts it again.
TEST_F(Beams, TheRightTurnsLeadTheBeamToTheReceiverAndOpenTheWay) {
    enterQuiet(qm::room_forest4, 458);
    const std::vector<rt::GameObject*> m = mirrors();
    turn(*m[1]);  // the second mirror wrong: the beam runs off past the room's edge
    step(120);
    EXPECT_EQ(global.areapop[1], 0);
    for (int i = 0; i < 3; ++i) turn(*m[1]);  // and round to its first frame again
    turn(*m[0]);
    turn(*m[3]);
    step(80);
    EXPECT_EQ(global.areapop[1], 1);
    EXPECT_EQ(beam().done, 1);
    EXPECT_EQ(beam().headX(), first("obj_lightreceptor").x + 20);
    EXPECT_TRUE(instances_of("obj_plotwall").empty());
    const double frame = m[0]->image_index;
    turn(*m[0]);  // solved: the mirrors stay
    EXPECT_EQ(m[0]->image_index, frame);
}

}  // namespace
}  // namespace ow_test
