// The first bully scene in room_forest5 on both routes, from the arrival
// on marker C to flag 16, with the killing route's staging by page.
#include "battle/entry.h"
#include "chapter2/bullies.h"
#include "chapter2/guide.h"
#include "core/globals.h"
#include "core/music.h"
#include "core/room_table.h"
#include "tests/chapter2/forest_fixture.h"

namespace ow_test {
namespace {

using qm::global;

class BullyMeeting : public ForestScene {
protected:
    qm::obj_ruraze_1* ruraze() { return rt::instance_first<qm::obj_ruraze_1>(); }
    qm::obj_zavovo_2* guide() { return rt::instance_first<qm::obj_zavovo_2>(); }
    // From the north door: the scene has the player come up from the south.
    void arrive(double genocide) {
        global.genocide = genocide;
        enter(qm::room_forest5, "B", 270);
        EXPECT_EQ(player().x, 140);
        EXPECT_EQ(player().y, 384);
        placePlayer(170, 270, 90);  // onto the trigger across the glade
        ASSERT_GE(stepUntil([] { return qm::writer_exists(); }, 5), 0);
    }
};

struct Route {
    const char* name;
    double genocide;
    int firstPages;
};

class BullyRoutes : public BullyMeeting, public ::testing::WithParamInterface<Route> {};

TEST_P(BullyRoutes, RunsFromTheTriggerToItsFlagAndLeavesTheGladeEmpty) {
    arrive(GetParam().genocide);
    EXPECT_EQ(global.move, 0);
    EXPECT_TRUE(qm::music_playing("mus_rurazevudude"));
    EXPECT_EQ(readBox(), GetParam().firstPages);
    ASSERT_TRUE(playUntil([] { return global.flag[16] == 1; }));
    EXPECT_EQ(global.move, 1);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_TRUE(instances_of("obj_plotwall").empty());
    EXPECT_TRUE(instances_of("obj_rurazevudude_meet").empty());
    // Later visits: nobody there, and the player arrives where the door puts him.
    enter(qm::room_forest5, "B", 270);
    EXPECT_EQ(player().y, 24);
    for (const char* who : {"obj_zavovo_2", "obj_ruraze_1", "obj_vudude_1", "obj_plotwall"})
        EXPECT_TRUE(instances_of(who).empty()) << who;
}

INSTANTIATE_TEST_SUITE_P(BullyMeeting, BullyRoutes,
                         ::testing::Values(Route{"Normal", 0, 23}, Route{"Killing", 1, 22}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BullyMeeting, TheGuideIsStartledOnceAsRurazeTurnsCreepy) {
    arrive(1);
    pageTo(4);
    ASSERT_EQ(page(), 4);
    step(2);
    EXPECT_EQ(instances_of("obj_falsewarning2").size(), 1u);
    EXPECT_EQ(ruraze()->sprite_index, rt::sprite_find("spr_ruraze_creepy"));
    EXPECT_EQ(guide()->direction(), 90);
    step(20);
    EXPECT_LE(instances_of("obj_falsewarning2").size(), 1u);
    pageTo(6);
    step(2);
    EXPECT_EQ(ruraze()->sprite_index, rt::sprite_find("spr_ruraze_right"));
}

TEST_F(BullyMeeting, OnTheNormalRouteTheSceneEnds90FramesAfterTheGuideSetsOff) {
    arrive(0);
    ASSERT_TRUE(playUntil([&] { return guide() && guide()->path_index >= 0; }));
    EXPECT_EQ(stepUntil([] { return global.flag[16] == 1; }), 90);
}

}  // namespace
}  // namespace ow_test
