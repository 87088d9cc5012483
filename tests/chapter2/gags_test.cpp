// The killing route's gags: each from its talk to what it remembers, the
// aftermath of later visits, and hits whose animation ends late.
#include <algorithm>

#include "chapter1/props.h"
#include "chapter2/gag_props.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "tests/chapter2/forest_fixture.h"

namespace ow_test {
namespace {

using qm::global;

struct Gag {
    const char* name;
    int room;
    double px, py, facing;  // where the player talks from
    int entry;              // its areapop entry
    std::vector<double> loot;
    int firstPages, replyPages, laterPages;  // the reply counts the scar line that follows
};

class Gags : public ForestScene, public ::testing::WithParamInterface<Gag> {
protected:
    void SetUp() override {
        ForestScene::SetUp();
        global.genocide = 1;
    }
    void talk() {
        const Gag& g = GetParam();
        enter(g.room, "Null", 270);
        placePlayer(g.px, g.py, g.facing);
        step();
        press(kZ);
        step();
    }
    static bool holds(double item) { return std::count(global.item.begin(), global.item.end(), item) > 0; }
    // The boxes after the hit, until the player is free again.
    int readReplies() {
        int pages = 0;
        for (int i = 0; i < 400 && global.move != 1; ++i) qm::writer_exists() ? (void)(pages += readBox()) : step();
        for (int i = 0; i < 5; ++i) qm::writer_exists() ? (void)(pages += readBox()) : step();
        return pages;
    }
};

TEST_P(Gags, TheHitIsRememberedAndLaterVisitsShowOnlyTheAftermath) {
    const Gag& g = GetParam();
    talk();
    ASSERT_TRUE(qm::writer_exists());
    EXPECT_EQ(global.move, 0);
    for (double item : g.loot) EXPECT_TRUE(holds(item)) << "given as the box opens: " << item;
    EXPECT_EQ(readBox(), g.firstPages);
    EXPECT_EQ(readReplies(), g.replyPages);
    EXPECT_EQ(global.move, 1);
    EXPECT_EQ(global.cutscene, 0);
    EXPECT_GE(global.areapop[size_t(g.entry)], 1);
    EXPECT_LE(global.areapop[size_t(g.entry)], 4);
    const double remembered = global.areapop[size_t(g.entry)];
    // A later visit and a talk: the aftermath line alone, or nothing.
    talk();
    EXPECT_EQ(readReplies(), g.laterPages);
    EXPECT_EQ(global.areapop[size_t(g.entry)], remembered);
    EXPECT_EQ(global.move, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Gags, Gags,
    ::testing::Values(Gag{"Legs", qm::room_forest1, 140, 50, 270, 11, {}, 1, 0, 1},
                      Gag{"SnowStand", qm::room_forest2, 400, 58, 90, 7, {6}, 2, 8, 1},
                      Gag{"Popcorn", qm::room_circustent2, 280, 98, 90, 8, {11, 12}, 3, 2, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// The punched seller's pose keeps his place in the depth order: the player
// who stands before the stand is drawn in front of him.
TEST_F(ForestScene, TheHurtSellerStaysBehindThePlayerBeforeHisStand) {
    global.genocide = 1;
    global.areapop[8] = 1;
    enter(qm::room_circustent2, "Null", 270);
    placePlayer(280, 98, 90);
    step();
    const auto* hurt = rt::instance_first<qm::obj_popcpenguin_hurt>();
    ASSERT_TRUE(hurt && hurt->visible);
    EXPECT_GT(hurt->depth, player().depth);
}

class LateHit : public ForestScene {
protected:
    void SetUp() override {
        ForestScene::SetUp();
        global.genocide = 1;
    }
    // Talks, closes the first box, and slows the hit past its act's time.
    void slowHit(int room, double px, double py, double facing) {
        enter(room, "Null", 270);
        placePlayer(px, py, facing);
        step();
        press(kZ);
        step();
        readBox();
        ASSERT_GE(stepUntil([&] { return player().image_speed > 0; }, 10), 0);
        player().image_speed = 0.01;
    }
};

// The legs' pose when kicked: its kicked frame, the count 1 to 4, and the
// pose kept still on the next visit.
TEST_F(LateHit, AKickThatEndsLateStillLandsAndStoresAPose) {
    slowHit(qm::room_forest1, 140, 50, 270);
    step(40);
    const auto* legs = rt::instance_first<qm::obj_snowlegs>();
    EXPECT_GE(legs->image_index, 4);
    EXPECT_EQ(global.areapop[11], legs->image_index - 3);
    EXPECT_EQ(player().image_speed, 0);
    EXPECT_EQ(player().direction(), 270);
    enter(qm::room_forest1, "Null", 270);
    step(30);
    EXPECT_EQ(rt::instance_first<qm::obj_snowlegs>()->image_index, 3 + global.areapop[11]);
}

TEST_F(LateHit, APunchThatEndsLateStillLands) {
    slowHit(qm::room_forest2, 400, 58, 90);
    step(50);
    EXPECT_EQ(rt::instance_first<qm::obj_orangejuice_shop>()->sprite_index,
              rt::sprite_find("spr_orangejuice_snow_punched"));
    EXPECT_EQ(player().direction(), 90);
    EXPECT_TRUE(qm::writer_exists()) << "the owner pleads";
}

TEST_F(LateHit, TheTalkIgnoresAPlayerWhoMayNotMove) {
    enter(qm::room_forest1, "Null", 270);
    placePlayer(140, 50, 270);
    global.move = 0;
    step();
    press(kZ);
    step(2);
    EXPECT_FALSE(qm::writer_exists());
}

}  // namespace
}  // namespace ow_test
