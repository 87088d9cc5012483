// The storage box of the second drug store: the question, the transfer
// screen, full sides, and the two ways the box must not get stuck.
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "overworld/chest.h"
#include "overworld/menu.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

class Chest : public OverworldTest {
protected:
    void SetUp() override {
        OverworldTest::SetUp();
        enter(qm::room_mines11a_shop2, "C");
        // Right below the box, facing it.
        placePlayer(box().x, box().bbox_bottom() - 22 + 1, 90);
    }
    qm::obj_chest& box() { return *rt::instance_first<qm::obj_chest>(); }
    void carry(std::vector<double> ids, std::vector<double> boxed = {}) {
        for (long i = 0; i < 9; ++i) {
            global.item[i] = size_t(i) < ids.size() ? ids[size_t(i)] : 0;
            global.ch_item[i] = size_t(i) < boxed.size() ? boxed[size_t(i)] : 0;
        }
    }
    // Asks, waits for the question to be typed and answers (the cursor starts on Yes).
    void answer(bool yes) {
        press(kZ);
        ASSERT_EQ(box().chest, "ON_0");
        step(90);
        if (!yes) press(kRight);
        step(2);
        press(kZ);
        step(5);
    }
};

TEST_F(Chest, YesOpensTheTransferScreenAndAnItemMovesIntoTheBox) {
    carry({2, 5, 6});
    answer(true);
    ASSERT_EQ(box().chest, "ON_1");
    EXPECT_EQ(global.inachest, 1);
    EXPECT_FALSE(qm::writer_exists());
    press(kDown);
    press(kZ);
    EXPECT_EQ(global.ch_item[0], 5);
    EXPECT_EQ(global.item[0], 2);
    EXPECT_EQ(global.item[1], 6);
    EXPECT_EQ(global.item[2], 0);
    // Back to the inventory from the box's column, row 1.
    press(kRight);
    press(kUp);
    press(kZ);
    EXPECT_EQ(global.item[2], 5);
    EXPECT_EQ(global.ch_item[0], 0);
    hold({kRight}, 3);
    EXPECT_EQ(player().x, box().x);  // held by the open box
}

TEST_F(Chest, AFullSideRefusesTheMove) {
    carry({2, 5}, {2, 2, 2, 2, 2, 2, 2, 2});
    answer(true);
    ASSERT_EQ(box().chest, "ON_1");
    press(kZ);
    EXPECT_EQ(global.item[0], 2);
    EXPECT_EQ(global.item[1], 5);
    EXPECT_EQ(global.ch_item[7], 2);
}

TEST_F(Chest, ClosingPutsTheCursorBackOnTheFirstRowOfTheInventory) {
    carry({2});
    answer(true);
    press(kRight);
    for (int i = 0; i < 4; ++i) press(kDown);
    EXPECT_EQ(box().vselected, 5);
    press(kX);
    EXPECT_EQ(box().chest, "OFF");
    step();
    EXPECT_EQ(global.inachest, 0);
    EXPECT_EQ(box().hselected, 0);
    EXPECT_EQ(box().vselected, 1);
    EXPECT_EQ(box().xsel, 35);
    EXPECT_EQ(box().ysel, 37);
}

TEST_F(Chest, NoLeavesTheBoxClosed) {
    carry({2});
    answer(false);
    EXPECT_EQ(box().chest, "OFF");
    EXPECT_EQ(global.inachest, 0);
}

// The question's box taken away unanswered (by a scene) must not leave the
// box waiting for an answer that never comes.
TEST_F(Chest, ABoxWhoseQuestionIsGoneUnansweredIsClosedAgain) {
    press(kZ);
    ASSERT_EQ(box().chest, "ON_0");
    step(3);
    qm::writer_destroy_all();
    step();
    EXPECT_EQ(box().chest, "OFF");
    step();
    press(kZ);
    EXPECT_EQ(box().chest, "ON_0");
}

TEST_F(Chest, TheBoxDoesNotOpenWhileTheMenuIsOpen) {
    carry({2});
    press(kC);
    ASSERT_TRUE(rt::instance_exists<qm::obj_CMenu>());
    press(kDown);  // the menu's second row, so that Confirm opens its status page
    press(kZ);
    EXPECT_EQ(box().chest, "OFF");
    EXPECT_FALSE(qm::writer_exists());
}

}  // namespace
}  // namespace ow_test
