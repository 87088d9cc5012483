// The med-kit machine and the sell-all trader of the first drug store.
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "overworld/traders.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

class Traders : public OverworldTest {
protected:
    void SetUp() override {
        OverworldTest::SetUp();
        // Every test starts in the shop, so instance_first can be dereferenced at once for the
        // machine or the trader.
        enter(qm::room_mines5b_shop1, "D");
    }
    template <class T>
    void standBelow(const T& o) {
        // Puts the top of the feet, 22 below the player's y, one pixel under the object's box,
        // facing up. With a box bottom of 120 the player's y is 99 and the feet start at 121.
        placePlayer(o.x, o.bbox_bottom() - 22 + 1, 90);
    }
    void carry(int n) {
        // Writes all nine slots, so nothing carried in an earlier case remains behind the first n.
        for (long i = 0; i < 9; ++i) global.item[i] = i < n ? 6 : 0;
    }
};

TEST_F(Traders, TheMachineSellsAKitWhileItsKindIsBelowFiveAndTheGoldLasts) {
    auto& machine = *rt::instance_first<qm::obj_buyboxes>();
    standBelow(machine);
    // Enough for one kit at 10 G but not for two: the first purchase leaves 5, and the second must
    // change neither the gold nor the count.
    global.gold = 15;
    press(kZ);
    ASSERT_EQ(machine.on, 1);
    step();
    EXPECT_EQ(global.move, 0);
    press(kZ);
    EXPECT_EQ(global.boxcount[0], 1);
    EXPECT_EQ(global.gold, 5);
    press(kZ);  // 10 G: not enough
    EXPECT_EQ(global.boxcount[0], 1);
    EXPECT_EQ(global.gold, 5);

    // Gold is plentiful now, so the refusal at row 2 can only come from its count of 5. One row
    // up, the kit costs 20 and takes the gold from 100 to 80.
    global.gold = 100;
    global.boxcount[2] = 5;
    press(kDown);
    press(kDown);
    press(kZ);
    EXPECT_EQ(global.boxcount[2], 5);
    EXPECT_EQ(global.gold, 100);
    press(kUp);
    press(kZ);
    EXPECT_EQ(global.boxcount[1], 1);
    EXPECT_EQ(global.gold, 80);

    press(kX);
    EXPECT_EQ(machine.on, 0);
    EXPECT_EQ(global.move, 1);
    // Walking off proves that closing the machine really freed the player; the check compares
    // against the y that standBelow gave.
    hold({kDown}, 3);
    EXPECT_GT(player().y, machine.bbox_bottom() - 22 + 1);
}

TEST_F(Traders, TheMachinesListShowsTheCountsAndThePrice) {
    auto& machine = *rt::instance_first<qm::obj_buyboxes>();
    standBelow(machine);
    global.boxcount[0] = 3;
    press(kZ);
    step();
    std::vector<std::string> texts;
    for (const rt::DrawCommand& c : e.draw.commands)
        if (auto* t = std::get_if<rt::DrawText>(&c.op)) texts.push_back(t->text);
    // Matches whole strings, so a line drawn with any other text around it does not count.
    auto drew = [&](const std::string& s) { return std::find(texts.begin(), texts.end(), s) != texts.end(); };
    EXPECT_TRUE(drew("(3/5)"));
    EXPECT_TRUE(drew("迷你医药箱"));
    EXPECT_TRUE(drew("花费 10 G #治愈 10 HP "));
}

TEST_F(Traders, TheTraderBuysEverythingForFifteenGoldApiece) {
    struct Case {
        int carried;
        bool yes;
        double gold;
        int left;
    };
    // Eight items sold give 8 * 15 = 120. Refusing keeps all three items and earns nothing, and an
    // empty pack leaves the gold at 0.
    for (const Case& c : {Case{8, true, 120, 0}, Case{3, false, 0, 3}, Case{0, true, 0, 0}}) {
        SCOPED_TRACE(c.carried);
        enter(qm::room_mines5b_shop1, "D");
        auto& trader = *rt::instance_first<qm::obj_sellitems>();
        standBelow(trader);
        global.gold = 0;
        carry(c.carried);
        // The trader works out my_gold in its step, so one frame must pass after the pack is
        // filled.
        step();
        EXPECT_EQ(trader.my_gold, 15 * c.carried);
        press(kZ);
        ASSERT_TRUE(qm::writer_exists());
        // Gives the text time to run as far as the question. The choice starts on yes, which is
        // why only a refusal presses Right.
        step(120);
        // With nothing carried there is no question to answer.
        EXPECT_EQ(instances_of("obj_choicer").empty(), c.carried == 0);
        if (!c.yes) press(kRight);
        step(2);
        closeText();
        EXPECT_EQ(global.gold, c.gold);
        int left = 0;
        for (long i = 0; i < 8; ++i) left += global.item[i] != 0;
        EXPECT_EQ(left, c.left);
    }
}

}  // namespace
}  // namespace ow_test
