// The shop, in the test room that holds it: buying, refusals, the exit back
// to the room the player came from, and the stock that later visits keep.
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "overworld/shop.h"
#include "overworld/travel.h"
#include "rooms/test_rooms.h"
#include "shell/fades.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

class Shop : public OverworldTest {
protected:
    void visit() {
        global.prevroom = qm::room_mines4;
        enter(qm::room_test_shop1, "A", 90);
        step(30);
    }
    qm::obj_shop_controller& shop() { return *rt::instance_first<qm::obj_shop_controller>(); }
    qm::obj_shopkeeper_body& keeper() { return *rt::instance_first<qm::obj_shopkeeper_body>(); }
    void confirm() {
        press(kZ);
        step(2);
    }
    void buyRow(int row) {  // from the first tab
        confirm();
        for (int i = 1; i < row; ++i) press(kDown);
        confirm();
    }
    void leave() {
        while (shop().selected != 1) press(kUp);
        if (shop().tab == "BUY") {
            for (int i = 0; i < 4; ++i) press(kDown);
            confirm();
        }
        for (int i = 0; i < 3; ++i) press(kDown);
        confirm();
        ASSERT_EQ(shop().tab, "EXIT");
        closeText();
        for (int i = 0; i < 20 && e.room() == qm::room_test_shop1; ++i) step();
        settle();
    }
};

TEST_F(Shop, BuyingRefusalsAndTheWayOut) {
    global.gold = 40;
    visit();
    EXPECT_EQ(keeper().itemname[0], "忍者洋葱");
    buyRow(1);  // 45 G
    EXPECT_EQ(global.msg[0], keeper().expensive_dlg);
    EXPECT_EQ(global.gold, 40);
    press(kDown);
    confirm();  // 15 G
    EXPECT_EQ(global.msg[0], keeper().itembuy_dlg);
    EXPECT_EQ(global.gold, 25);
    EXPECT_EQ(global.item[0], 9);
    EXPECT_EQ(keeper().item_stack[1], 0);
    global.msg[0] = "";
    confirm();  // sold out: nothing happens
    EXPECT_EQ(global.msg[0], "");
    EXPECT_EQ(global.gold, 25);
    leave();
    EXPECT_EQ(e.room(), qm::room_mines4);
    EXPECT_EQ(player().direction(), 270);
    const rt::GameObject* marker = qm::find_marker("A");
    EXPECT_EQ(player().x, marker->x);
    EXPECT_EQ(player().y, marker->y);
}

TEST_F(Shop, WithEightItemsCarriedEveryGoodFindsNoSpace) {
    global.gold = 1000;
    for (long i = 0; i < 8; ++i) global.item[i] = 6;
    visit();
    step();
    bool counter = false;
    for (const rt::DrawCommand& c : e.draw.commands)
        if (auto* t = std::get_if<rt::DrawText>(&c.op)) counter = counter || t->text == "8/8";
    EXPECT_TRUE(counter);
    buyRow(2);
    EXPECT_EQ(global.msg[0], keeper().nospace_dlg);
    EXPECT_EQ(global.gold, 1000);
}

// The stock of a visit is what the next visit starts with; a good bought
// out stays sold out, also when it is bought out on a later visit.
TEST_F(Shop, LaterVisitsKeepTheStockAndSoldOutStaysSoldOut) {
    global.gold = 500;
    visit();
    buyRow(2);  // the only ghost fruit
    leave();
    EXPECT_EQ(global.flag[qm::kStockFlag + 1], 1);  // recorded: none left
    visit();
    EXPECT_EQ(keeper().item_stack[0], 2);
    EXPECT_EQ(keeper().item_stack[1], 0);
    buyRow(1);
    confirm();
    EXPECT_EQ(keeper().item_stack[0], 0);
    leave();
    visit();
    EXPECT_EQ(keeper().item_stack[0], 0);
    EXPECT_EQ(keeper().item_stack[1], 0);
    EXPECT_EQ(keeper().item_stack[2], 2);
    EXPECT_EQ(keeper().item_stack[3], 1);
}

TEST_F(Shop, TheShopkeeperShakesForTenFramesWhenThePlayerComesIn) {
    global.prevroom = qm::room_mines4;
    enter(qm::room_test_shop1, "A", 90, false);
    const double xx = keeper().xx;
    step(10);
    EXPECT_EQ(keeper().shake, 1);
    step();
    EXPECT_EQ(keeper().shake, 0);
    EXPECT_EQ(keeper().x, xx);
}

}  // namespace
}  // namespace ow_test
