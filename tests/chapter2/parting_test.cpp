// Kestrin's parting at the forest's edge on both routes, from entering
// room_tundra1 to flag 27, and the visits after it.
#include "chapter1/companion.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "scenes/scene_texts.h"
#include "tests/chapter2/forest_fixture.h"

namespace ow_test {
namespace {

using qm::global;

class Parting : public ForestScene {
protected:
    qm::obj_kestrin_3* kestrin() { return rt::instance_first<qm::obj_kestrin_3>(); }
    void arrive(double genocide, double vareroKilled) {
        global.genocide = genocide;
        global.boss_defeat[1] = vareroKilled;
        enter(qm::room_tundra1, "Null", 270);
        ASSERT_GE(stepUntil([] { return qm::writer_exists(); }, 10), 0) << "the parting starts after the fade-in";
    }
};

struct Route {
    const char* name;
    double genocide, vareroKilled;
    const char* opening;  // the text the first box opens with
    int firstPages;
};

class PartingRoutes : public Parting, public ::testing::WithParamInterface<Route> {};

TEST_P(PartingRoutes, RunsFromTheFadeInToItsFlagAndNeverAgain) {
    const Route& r = GetParam();
    arrive(r.genocide, r.vareroKilled);
    EXPECT_EQ(global.move, 0);
    EXPECT_EQ(global.msg[0], qm::scene_text(r.opening)[0]);
    EXPECT_EQ(global.typer, 34);
    EXPECT_EQ(instances_of("obj_face_kestrintalk").size(), 1u);
    EXPECT_EQ(readBox(), r.firstPages);
    ASSERT_TRUE(playUntil([] { return global.flag[27] == 1; }));
    EXPECT_EQ(global.move, 1);
    EXPECT_TRUE(instances_of("obj_rimeholtentrance").empty());
    // She leaves the room on her own; later visits show neither her nor the scene.
    stepUntil([&] { return kestrin() == nullptr; }, 400);
    EXPECT_EQ(kestrin(), nullptr);
    enter(qm::room_tundra1, "A", 180);
    step(5);
    EXPECT_TRUE(instances_of("obj_kestrin_3").empty());
    EXPECT_TRUE(instances_of("obj_rimeholtentrance").empty());
    EXPECT_FALSE(qm::writer_exists());
}

INSTANTIATE_TEST_SUITE_P(Parting, PartingRoutes,
                         ::testing::Values(Route{"Glad", 0, 0, "parting.glad", 11},
                                           Route{"VareroKilled", 0, 1, "parting.upset", 11},
                                           Route{"Killing", 1, 0, "parting.reproach", 9}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Parting, SheTalksAgain30FramesAfterHerWalkAndRunsOffAfterHerVault) {
    arrive(0, 0);
    readBox();
    ASSERT_GE(stepUntil([&] { return kestrin()->x == 250 && kestrin()->y == 180; }), 0);
    EXPECT_EQ(stepUntil([] { return qm::writer_exists(); }), 30);
    EXPECT_EQ(kestrin()->direction(), 180);
    EXPECT_EQ(player().direction(), 0);
    EXPECT_EQ(readBox(), 4);
    step(2);
    EXPECT_EQ(kestrin()->sprite_index, rt::sprite_find("spr_kestrin_polishedparkour"));
    EXPECT_EQ(global.flag[27], 0) << "the scene waits for her vault";
    ASSERT_GE(stepUntil([] { return global.flag[27] == 1; }), 0);
    EXPECT_GE(kestrin()->x, 330) << "running right from x 330";
    EXPECT_EQ(kestrin()->hspeed(), 3);
}

TEST_F(Parting, OnTheKillingRouteThePageOfTheKillingsRunsOnByItself) {
    arrive(1, 0);
    pageTo(3);
    ASSERT_EQ(page(), 3);
    EXPECT_GE(stepUntil([] { return page() == 4; }, 200), 0);
}

// Her walk off ends the scene 90 frames after she sets off, short of x 640;
// reaching her walk's end later, she finds no scene and leaves.
TEST_F(Parting, TheKillingRouteEndsOnItsOwnTimerWhateverHerWalkDoes) {
    arrive(1, 0);
    readBox();
    ASSERT_TRUE(playUntil([&] { return kestrin()->path_index >= 0; }));
    EXPECT_EQ(kestrin()->sprite_index, rt::sprite_find("spr_kestrin_neutral_right"));
    EXPECT_EQ(stepUntil([] { return global.flag[27] == 1; }), 90);
    ASSERT_NE(kestrin(), nullptr);
    EXPECT_LT(kestrin()->x, 640);
    EXPECT_GE(stepUntil([&] { return kestrin() == nullptr; }), 0);
}

// The path end arms only its own route's sequence: arriving while the
// killing route waits runs no act of the other route, and the player is
// let go on time.
TEST_F(Parting, HerWalksEndNeverRunsTheOtherRoutesActs) {
    arrive(1, 0);
    readBox();
    ASSERT_TRUE(playUntil([&] { return kestrin()->path_index >= 0; }));
    rt::GameObject* scene = instances_of("obj_rimeholtentrance").front();
    const double left = scene->alarm[1];
    kestrin()->path_position = 1;  // her walk ends at once
    step(2);
    EXPECT_LE(scene->alarm[0], 0);
    EXPECT_EQ(scene->alarm[1], left - 2);
    ASSERT_GE(stepUntil([] { return global.flag[27] == 1; }), 0);
    EXPECT_EQ(global.move, 1);
}

}  // namespace
}  // namespace ow_test
