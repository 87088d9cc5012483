// The fisher's coin, once a game and by route, the wardrobe that opens
// while the player examines it, and the arcade's ghost girl in the depth order.
#include "core/room_table.h"
#include "tests/chapter2/circus_fixture.h"

namespace ow_test {
namespace {

using qm::global;

class Fisher : public CircusTest {
protected:
    // West of him on the jetty, facing him.
    void besideHim() {
        enter(qm::room_forest8, "A", 0);
        placePlayer(508, 90, 0);
        step();
    }
    int coins(double id) { return int(std::count(global.item.begin(), global.item.begin() + 8, id)); }
};

TEST_F(Fisher, HeGivesHisCoinOnceAndHoldsThePlayerBetweenTheBoxes) {
    struct Case {
        const char* name;
        double genocide, coin;
        int firstPages;
    } cases[] = {{"normal route: a silver coin", 0, 7, 3}, {"killing route: a gold coin", 1, 8, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        global = qm::GameGlobals{};
        global.genocide = c.genocide;
        besideHim();
        press(kZ);
        ASSERT_TRUE(writer());
        EXPECT_EQ(coins(c.coin), 1);
        EXPECT_EQ(global.flag[402], 1);
        EXPECT_EQ(readBox(), c.firstPages);
        step(3);
        EXPECT_EQ(global.move, 0);
        EXPECT_FALSE(writer());
        ASSERT_TRUE(waitForBox(20));
        EXPECT_EQ(readBox(), 3);
        step(3);
        EXPECT_EQ(global.move, 1);
        EXPECT_EQ(coins(c.coin), 1);
        // Later, and on a later visit, he has nothing more to say.
        besideHim();
        press(kZ);
        EXPECT_FALSE(writer());
    }
}

TEST_F(Fisher, WithAFullBagTheCoinIsLostWhileTheWordsStillTellOfIt) {
    for (int i = 0; i < 8; ++i) global.item[size_t(i)] = 1;
    besideHim();
    press(kZ);
    ASSERT_TRUE(writer());
    EXPECT_EQ(coins(7), 0);
    readBox();
    ASSERT_TRUE(waitForBox(30));
    EXPECT_EQ(readBox(), 3);
    EXPECT_EQ(global.flag[402], 1);
}

TEST_F(Fisher, AConfirmWhileThePlayerIsHeldStartsNothing) {
    besideHim();
    global.move = 0;
    press(kZ);
    EXPECT_FALSE(writer());
    EXPECT_EQ(global.flag[402], 0);
}

TEST_F(Fisher, TheWardrobeOpensOnlyWhileItIsExaminedFromInsideItsDoors) {
    enter(qm::room_circustent3, "C", 90);
    rt::GameObject* wardrobe = one("obj_wardbrobe");
    ASSERT_NE(wardrobe, nullptr);
    struct Case {
        const char* name;
        double x, y;
        bool box;
        double frame;
    } cases[] = {
        {"inside, a box open", 260, 90, true, 1},
        {"inside, no box", 260, 90, false, 0},
        {"elsewhere, a box open", 140, 184, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qm::writer_destroy_all();
        placePlayer(c.x, c.y, 90);
        if (c.box) {
            global.msc = 0;
            global.msg[0] = "* 一 。/%";
            qm::writer_create(0, 0);
        }
        step();
        EXPECT_EQ(wardrobe->image_index, c.frame);
    }
}

// The fisher sorts with the player by his feet: talked to from below, the
// player is drawn in front of him, from above behind him.
TEST_F(Fisher, TheFisherSortsWithThePlayerByHisFeet) {
    enter(qm::room_forest8, "Null", 270);
    const rt::GameObject* fisher = one("obj_goldcoin");
    ASSERT_NE(fisher, nullptr);
    for (const auto& [dy, inFront] : {std::pair{2.0, true}, std::pair{-20.0, false}}) {
        placePlayer(fisher->x + 3, fisher->y + dy, 90);
        step();
        EXPECT_EQ(player().depth < fisher->depth, inFront) << dy;
    }
}

// The ghost girl stands on her talk box: a player just below it is drawn in
// front of her, one in the gap above it behind her.
TEST_F(Fisher, TheGhostGirlSortsWithThePlayerByHerFeet) {
    enter(qm::room_circustent3, "C", 90);
    const rt::GameObject* ghost = one("obj_ghostgirl");
    ASSERT_NE(ghost, nullptr);
    for (const auto& [y, inFront] : {std::pair{78.0, true}, std::pair{40.0, false}}) {
        placePlayer(56, y, 90);
        step();
        EXPECT_EQ(player().depth < ghost->depth, inFront) << y;
    }
}

}  // namespace
}  // namespace ow_test
