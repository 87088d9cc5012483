// The laser door of room_mines2: its lever, the story wall it opens, the
// companion's remark beside it and the door on later visits.
#include "chapter1/levers.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "overworld/solids.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

class LaserDoor : public OverworldTest {
protected:
    bool playing(const char* sound) { return rt::audio_is_playing(rt::sound_find(sound)); }
};

// The lever hangs on the wall at (160, 100); the player's feet are the lower
// part of the sprite, so a player at y 100 stands right below it.
TEST_F(LaserDoor, TheLeverOpensTheDoorOnlyFromBelowItFacingTheWall) {
    struct Case {
        const char* where;
        double x, y, facing;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"below, facing up", 160, 100, 90, true},
        {"below, facing right", 160, 100, 0, false},
        {"below, facing down", 160, 100, 270, false},
        {"a step too far down", 160, 130, 90, false},
        {"beside the passage", 200, 100, 90, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        global = qm::GameGlobals{};
        enter(qm::room_mines2);
        placePlayer(c.x, c.y, c.facing);
        step();
        press(kZ);
        EXPECT_EQ(global.flag[3], c.opens ? 1 : 0);
        EXPECT_EQ(rt::instance_exists<qm::obj_plotwall>(), !c.opens);
        EXPECT_EQ(playing("snd_noise"), c.opens);
        step();
        EXPECT_EQ(rt::instance_first<qm::obj_lever>()->image_index, c.opens ? 1 : 0);
        EXPECT_EQ(rt::instance_first<qm::obj_laserDoor>()->image_index, c.opens ? 1 : 0);
    }
}

TEST_F(LaserDoor, AfterTheLeverTheCompanionSaysTheLasersAreGone) {
    enter(qm::room_mines2);
    auto* remark = rt::instance_first<qm::obj_kestrinlasers>();
    ASSERT_NE(remark, nullptr);
    const std::string before = remark->msg[0];
    placePlayer(160, 100, 90);
    step();
    press(kZ);
    EXPECT_EQ(remark->msg[0], remark->msg2[0]);
    EXPECT_NE(remark->msg[0], before);
    EXPECT_TRUE(remark->msg[0].ends_with("/%"));

    // Talking to her shows that page alone, with her portrait.
    placePlayer(remark->x + 10, remark->y + 9, 90);  // right below her
    step();
    press(kZ);
    ASSERT_TRUE(qm::writer_exists());
    EXPECT_EQ(global.msg[0], remark->msg2[0]);
    EXPECT_EQ(global.typer, 9.5);
    EXPECT_EQ(global.facechoice, 1);
    EXPECT_FALSE(instances_of("obj_face_kestrintalk").empty());
}

TEST_F(LaserDoor, OnceOpenTheDoorStaysOpenAndTheCompanionHasGoneOn) {
    global.flag[3] = 1;
    enter(qm::room_mines2);
    EXPECT_FALSE(rt::instance_exists<qm::obj_plotwall>());
    EXPECT_TRUE(instances_of("obj_kestrinlasers").empty());
    EXPECT_TRUE(instances_of("obj_kestrin_3").empty());
    EXPECT_EQ(rt::instance_first<qm::obj_laserDoor>()->image_index, 1);

    // Pulling again only makes the noise again.
    placePlayer(160, 100, 90);
    step();
    press(kZ);
    EXPECT_EQ(global.flag[3], 1);
    EXPECT_TRUE(playing("snd_noise"));
}

// The road of a new game goes on north through the door's passage.
TEST_F(LaserDoor, OnlyTheOpenDoorLetsThePlayerWalkNorth) {
    for (bool pulled : {false, true}) {
        SCOPED_TRACE(pulled);
        global = qm::GameGlobals{};
        enter(qm::room_mines2);
        if (pulled) {
            placePlayer(160, 100, 90);
            step();
            press(kZ);
        }
        placePlayer(220, 130, 90);
        hold({kUp}, 15);
        EXPECT_EQ(player().y < 100, pulled) << player().y;
    }
}

}  // namespace
}  // namespace ow_test
