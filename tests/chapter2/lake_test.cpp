// The lake-bridge ambush in room_forest9: its timeline from the touch to
// Seally's battle, the pillars' targets, and the three aftermaths.
#include "battle/entry.h"
#include "chapter2/guide.h"
#include "chapter2/lake_props.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "overworld/solids.h"
#include "tests/chapter2/forest_fixture.h"

namespace ow_test {
namespace {

using qm::global;

class Lake : public ForestScene {
protected:
    // Onto the bridge's west end: the frame of the touch is frame 0.
    void stepOntoTheBridge() {
        enter(qm::room_forest9, "A", 0);
        placePlayer(230, 110, 0);
        step();
    }
    // Back from the battle, standing in the water where he fell.
    void backFromBattle(double genocide, double killed) {
        global.genocide = genocide;
        global.boss_defeat[2] = killed;
        global.flag[15] = 1;
        global.battlex = 300;
        global.battley = 125;
        enter(qm::room_forest9, "Battle", 90);
    }
    std::vector<double> wallsX() {
        std::vector<double> xs;
        for (rt::GameObject* w : instances_of("obj_plotwall")) xs.push_back(w->x);
        return xs;
    }
};

// The bridge's planks are floor: the player walking on them is drawn over
// them, not hidden under them.
TEST_F(Lake, ThePlayerOnTheBridgeIsDrawnOverItsPlanks) {
    stepOntoTheBridge();
    const auto pieces = instances_of("obj_lakebridge_middle");
    ASSERT_FALSE(pieces.empty());
    for (rt::GameObject* piece : pieces) EXPECT_GT(piece->depth, player().depth);
}

TEST_F(Lake, TheAmbushRunsFromTheTouchToTheBattleOnItsFrames) {
    stepOntoTheBridge();
    ASSERT_EQ(instances_of("obj_waterpillar").size(), 14u);
    EXPECT_TRUE(instances_of("obj_plotwall").empty());
    const double standing = player().y;
    int frame = 0;
    auto at = [&](const std::function<bool()>& happened) {
        const int more = stepUntil(happened, 200);
        if (more < 0) return -1;
        frame += more;
        return frame;
    };
    EXPECT_EQ(at([] { return global.move == 0; }), 1);
    EXPECT_EQ(at([] { return rt::instance_first<qm::obj_waterpillar>()->step >= 0; }), 42);
    EXPECT_EQ(at([&] { return !player().visible; }), 70) << "the eighth pillar drops him";
    EXPECT_EQ(player().y, standing + qm::kLakeFall);
    EXPECT_EQ(at([] { return rt::instance_first<qm::obj_seally_ow>()->visible; }), 75);
    EXPECT_EQ(at([] { return rt::instance_exists<qm::obj_falsewarning>(); }), 131);
    EXPECT_TRUE(player().visible) << "landed in the water";
    EXPECT_EQ(at([] { return global.flag[15] == 1; }), 161);
    EXPECT_TRUE(instances_of("obj_battletransition").size() == 1u);
    EXPECT_EQ(global.battlename, "丝涟");
    EXPECT_EQ(global.battley, standing + qm::kLakeFall);
    EXPECT_TRUE(instances_of("obj_lakebridge_middle").empty()) << "every piece torn away";
}

// Played through the headless runner: walking onto the bridge leads into
// Seally's battle, with the ambush's splashes on the way.
TEST(LakeRun, WalkingOntoTheBridgeStartsSeallysBattle) {
    const GameRun run = run_game(400, "room_forest9", "1 hold Right 120\n", {"--set", "nextpos=A"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int splashes = 0;
    for (const auto& s : run.events("sound")) splashes += s["name"] == "SND_SPLASH";
    EXPECT_EQ(splashes, 14) << "one a bridge pillar; Seally's own rises silently";
    const auto battles = run.events("battle");
    ASSERT_FALSE(battles.empty());
    EXPECT_EQ(battles.front()["key"], "丝涟");
    EXPECT_EQ(run.dump["globals"]["flag"][15], 1);
}

TEST_F(Lake, TouchingTheBridgeAgainDuringTheAmbushDoesNothing) {
    stepOntoTheBridge();
    step(10);
    rt::GameObject* scene = instances_of("obj_seallybattle").front();
    const double act = scene->alarm[0];
    placePlayer(230, 110, 0);
    step();
    EXPECT_EQ(scene->alarm[0], act - 1);
}

// At full height a pillar takes away its bridge piece once; a target that is
// gone, or none, is left alone.
struct Target {
    const char* name;
    bool placed, removedFirst;
};

class PillarTargets : public Lake, public ::testing::WithParamInterface<Target> {};

TEST_P(PillarTargets, APillarActsOnlyOnATargetThatIsThere) {
    global.flag[15] = 2;
    enter(qm::room_forest9, "A", 0);
    auto* piece = rt::instance_create<qm::obj_lakebridge_middle>(300, 120);
    const int pieceId = piece->id;  // looked up by its id: a removed piece is freed
    auto* pillar = rt::instance_create<qm::obj_waterpillar>(310, 181);
    if (GetParam().placed) pillar->bridgepart = pillar->show = pieceId;
    if (GetParam().removedFirst) piece->destroy();
    pillar->alarm[0] = 1;
    step(6);
    EXPECT_EQ(e.find(pieceId) == nullptr, GetParam().placed || GetParam().removedFirst);
    step(20);
    EXPECT_TRUE(instances_of("obj_waterpillar").empty()) << "a pillar lives 17 frames";
}

INSTANTIATE_TEST_SUITE_P(Lake, PillarTargets,
                         ::testing::Values(Target{"Live", true, false}, Target{"Gone", true, true},
                                           Target{"None", false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

struct Aftermath {
    const char* name;
    double killed;
    std::vector<int> boxes;
};

class NormalAftermaths : public Lake, public ::testing::WithParamInterface<Aftermath> {};

TEST_P(NormalAftermaths, TheGuideSpeaksAndTheRoomFadesToTheInterlude) {
    backFromBattle(0, GetParam().killed);
    ASSERT_GE(stepUntil([] { return qm::writer_exists(); }, 5), 0);
    EXPECT_EQ(global.move, 0);
    EXPECT_EQ(instances_of("obj_playerwater").size(), 1u);
    ASSERT_NE(rt::instance_first<qm::obj_zavovo_1>(), nullptr);
    EXPECT_TRUE(rt::instance_first<qm::obj_zavovo_1>()->visible);
    EXPECT_EQ(rt::instance_first<qm::obj_seally_dead>()->visible, GetParam().killed == 1);
    std::vector<int> boxes;
    for (int i = 0; i < 600 && global.flag[15] != 2; ++i) qm::writer_exists() ? boxes.push_back(readBox()) : step();
    EXPECT_EQ(boxes, GetParam().boxes);
    EXPECT_TRUE(instances_of("obj_seally_ow").empty()) << "gone in her pillar, or never shown";
    ASSERT_GE(stepUntil([] { return rt::room() == qm::ROOM_WENKHOUSE; }, 200), 0);
}

INSTANTIATE_TEST_SUITE_P(Lake, NormalAftermaths,
                         ::testing::Values(Aftermath{"Spared", 0, {3, 5}}, Aftermath{"Killed", 1, {7}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Lake, OnTheKillingRouteThePlayerClimbsOutByHimself) {
    backFromBattle(1, 1);
    step(5);
    EXPECT_FALSE(qm::writer_exists());
    EXPECT_EQ(global.move, 1);
    EXPECT_TRUE(rt::instance_first<qm::obj_seally_dead>()->visible);
    EXPECT_TRUE(instances_of("obj_zavovo_1").empty());
    EXPECT_EQ(wallsX(), (std::vector<double>{145, 495}));
    placePlayer(460, 125, 0);  // not next to the steps
    press(kZ);
    EXPECT_EQ(global.flag[15], 1);
    placePlayer(474, 125, 90);  // the steps just to his right, whatever his facing
    step();
    press(kZ);
    EXPECT_EQ(global.flag[15], 2);
    EXPECT_EQ(player().x, 500);
    EXPECT_EQ(player().y, 115);
    EXPECT_EQ(wallsX(), (std::vector<double>{160, 480}));
    step();
    EXPECT_TRUE(instances_of("obj_playerwater").empty());
    // Later visits: the body in the lake, nothing else of the scene.
    enter(qm::room_forest9, "A", 0);
    EXPECT_TRUE(rt::instance_first<qm::obj_seally_dead>()->visible);
    for (const char* gone : {"obj_seallybattle", "obj_waterpillar", "obj_lakebridge_middle", "obj_zavovo_1",
                             "obj_seally_ow", "obj_getoutofwater"})
        EXPECT_TRUE(instances_of(gone).empty()) << gone;
}

}  // namespace
}  // namespace ow_test
