// The arcade tent: the Fortress Climb cabinet's question and the slot
// machine's spins, paid or refused.
#include "chapter2/circus_props.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "minigames/slot_machine.h"
#include "shell/fades.h"
#include "tests/minigames/tent_fixture.h"

namespace mg_test {
namespace {

using qm::global;
using namespace ow_test;

// Every test starts in the tent room, where the cabinet is asked from x 60 and the slot machine
// from x 120.
class ArcadeTest : public TentTest {
protected:
    void SetUp() override {
        TentTest::SetUp();
        enter(qm::room_circustent3, "C");
    }
    // Asks the machine standing above (x, ...) and answers: Left plays, Right does not.
    void ask(double x, int side) {
        placePlayer(x, 39, 90);
        press(kZ);
        ASSERT_TRUE(waitForBox(5));
        // X reveals a page and Z turns it, until the choice appears. The check between the two
        // matters: a Z pressed once the choice is up would answer it before the side is picked.
        // Thirty rounds bound the wait if no choice ever comes.
        for (int i = 0; i < 30 && instances_of("obj_choicer_horizontal1").empty(); ++i) {
            press(kX);
            step();
            if (!instances_of("obj_choicer_horizontal1").empty()) break;
            press(kZ);
            step();
        }
        // The side needs a frame of its own before Z confirms it.
        press(side);
        step();
        press(kZ);
    }
    // A paid spin to its result: the dancing machine's frame when it was paid.
    double spinToResult() {
        // Stays -1 if the gold never changes, which the caller takes as a spin that was not paid.
        double frame = -1;
        const double before = global.gold;
        auto* dancer = rt::instance_first<qm::obj_dancingmachine>();
        for (int f = 0; f < 200 && !qm::writer_exists(); ++f) {
            // Read before the step, because the dancer may move on in the same frame that takes
            // the gold. Only the first change counts, so a prize paid later does not replace the
            // frame.
            const double shown = dancer->image_index;
            step();
            if (frame < 0 && global.gold != before) frame = shown;
        }
        return frame;
    }
};

TEST_F(ArcadeTest, ASpinCostsOneGoldAndPaysFiveWhenTheDancingMachineShowedItsFirstFrame) {
    int lucky = 0, unlucky = 0;
    for (int spin = 0; spin < 12; ++spin) {
        // With one gold the price leaves 0, so a win ends at exactly 5 and a loss at 0.
        global.gold = 1;
        ask(120, kLeft);
        const double frame = spinToResult();
        ASSERT_GE(frame, 0) << "spin " << spin;
        const bool won = frame == 0;
        (won ? lucky : unlucky) += 1;
        EXPECT_EQ(shownPages().front(), won ? "* 你 赢 了 !^1 &* 你 获 得 了 \\Y5 G!/%" : "* 你 输 了 !/%");
        EXPECT_EQ(global.gold, won ? 5 : 0);
        closeText();
        EXPECT_EQ(global.move, 1);
        step(spin * 7);  // another moment of the dance
    }
    EXPECT_GT(lucky, 0);
    EXPECT_GT(unlucky, lucky);
}

TEST_F(ArcadeTest, WithoutGoldTheMachineRefusesAndNoMeansNothingIsPaid) {
    global.gold = 0;
    ask(120, kLeft);
    ASSERT_TRUE(waitForBox(5));
    EXPECT_EQ(shownPages().front(), "* 你 的 GOLD 不 足 , 无 法 玩 游 戏 。/%");
    closeText();
    EXPECT_EQ(global.gold, 0);
    // The machine still has its resting picture, so the refused game never started a spin.
    EXPECT_EQ(rt::instance_first<qm::obj_slotmachine>()->sprite_index, rt::sprite_find("spr_slotodmachine"));
    global.gold = 3;
    ask(120, kRight);
    step(2);
    EXPECT_FALSE(qm::writer_exists());
    EXPECT_EQ(global.move, 1);
    EXPECT_EQ(global.gold, 3);
}

TEST_F(ArcadeTest, TheCabinetLeadsToTheTitleAndTheTitlesExitBackToItsSpot) {
    ask(60, kRight);
    step(2);
    EXPECT_EQ(global.move, 1);
    EXPECT_FALSE(rt::instance_exists<qm::obj_fadeout>());
    // The same question answered with Left; the 40 frames cover the fade and the room change.
    ask(60, kLeft);
    step(40);
    ASSERT_EQ(rt::room(), qm::room_fortressclimb_title);
    press(kDown);
    press(kZ);
    step(40);
    ASSERT_EQ(rt::room(), qm::room_circustent3);
    settle();
    // The spot where ask() had placed the player before the cabinet was used.
    EXPECT_EQ(player().x, 60);
    EXPECT_EQ(player().y, 39);
}

}  // namespace
}  // namespace mg_test
