// The older pause menu: its opener, the box pages and the first page's
// cursor, and the box names that read only the older box's flags.
#include "core/globals.h"
#include "core/writer_link.h"
#include "overworld/legacy_pause_menu.h"
#include "rooms/test_rooms.h"
#include "shell/items.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

class LegacyPause : public OverworldTest {
protected:
    // The test room: the opener shows the take page three frames in.
    void open() {
        enter(qm::room_test_legacypause, "Null", 270, false);
        step(4);
    }
    void carry(std::vector<double> ids) {
        for (long i = 0; i < 9; ++i) global.item[i] = size_t(i) < ids.size() ? ids[size_t(i)] : 0;
        qm::scr_itemname();
    }
    void box(std::vector<double> ids) {
        for (long i = 0; i < 12; ++i) global.flag[299 + i] = 0;
        for (size_t i = 0; i < ids.size(); ++i) global.flag[300 + long(i)] = ids[i];
    }
};

std::string name(double id) { return qm::inventory_item_name(id); }

TEST_F(LegacyPause, TheOpenerSetsThePageOfItsJ) {
    struct Case { double j, menuno, interact; };
    for (const Case c : {Case{0, -1, 0}, Case{1, 6, 5}, Case{2, 7, 5}}) {
        SCOPED_TRACE(c.j);
        global.menuno = -1;
        global.interact = 0;
        int room = buildRoom(160, 200, {{"obj_storagemenu", 0, 0, {{"j", std::to_string(int(c.j))}}}});
        enter(room, "Null", 270, false);
        step(1);
        EXPECT_EQ(global.menuno, -1);
        step(3);
        EXPECT_EQ(global.menuno, c.menuno);
        EXPECT_EQ(global.interact, c.interact);
        EXPECT_TRUE(instances_of("obj_storagemenu").empty());
    }
}

TEST_F(LegacyPause, BoxNamesReadOnlyTheOlderBoxFlags) {
    box({2, 5});
    global.flag[299] = 3;
    global.flag[309] = 6;
    global.flag[310] = 7;
    global.flag[311] = 4;
    struct Case { int base; std::vector<std::string> names; };
    for (const Case& c : {Case{300, {name(2), name(5), " ", " ", " ", " ", " ", " ", " ", name(6), name(7)}},
                          Case{299, {" ", name(2), name(5), " ", " ", " ", " ", " ", " ", " ", name(6)}},
                          Case{305, {" ", " ", " ", " ", name(6), name(7), " ", " ", " ", " ", " "}}}) {
        SCOPED_TRACE(c.base);
        qm::scr_storagename(c.base);
        for (long i = 0; i < 11; ++i) EXPECT_EQ(global.itemname[i], c.names[size_t(i)]) << i;
    }
}

TEST_F(LegacyPause, TakingAnItemOutOfTheBoxThenTheMenuClosesWithTheText) {
    carry({2});
    box({3, 5, 6});
    open();
    ASSERT_EQ(global.menuno, 7);
    press(kDown);
    EXPECT_EQ(global.menucoord[7], 1);
    press(kZ);
    EXPECT_EQ(global.item[1], 5);
    EXPECT_EQ(global.flag[300], 3);
    EXPECT_EQ(global.flag[301], 6);
    EXPECT_EQ(global.flag[302], 0);
    EXPECT_EQ(global.menuno, 9);
    EXPECT_TRUE(qm::writer_exists());
    closeText();
    step(2);
    EXPECT_EQ(global.menuno, -1);
    EXPECT_EQ(global.interact, 0);
}

TEST_F(LegacyPause, AFullSideKeepsTheItemWhereItWas) {
    struct Case { double page; std::vector<double> carried, boxed; };
    for (const Case& c : {Case{7, {2, 2, 2, 2, 2, 2, 2, 2}, {5}},
                          Case{6, {5}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}}}) {
        SCOPED_TRACE(c.page);
        carry(c.carried);
        box(c.boxed);
        open();
        global.menuno = c.page;
        global.menucoord[long(c.page)] = 0;
        press(kZ);
        EXPECT_EQ(global.menuno, 9);
        EXPECT_EQ(global.msc, c.page == 7 ? 18 : 19);
        EXPECT_EQ(global.item[0], c.carried[0]);
        EXPECT_EQ(global.flag[300], c.boxed[0]);
        EXPECT_EQ(global.flag[309], c.page == 6 ? 2 : 0);
        closeText();
    }
}

TEST_F(LegacyPause, PuttingAnItemIntoTheBoxShiftsTheInventory) {
    carry({2, 5, 6});
    box({3});
    open();
    global.menuno = 6;
    global.menucoord[6] = 0;
    press(kDown);
    press(kZ);
    EXPECT_EQ(global.flag[301], 5);
    EXPECT_EQ(global.item[1], 6);
    EXPECT_EQ(global.item[2], 0);
    EXPECT_EQ(global.msc, 16);
}

TEST_F(LegacyPause, TheFirstPageMovesOnlyOntoShownEntries) {
    carry({});
    open();
    global.menuchoice[0] = 1;
    global.menuchoice[1] = 1;
    global.menuchoice[2] = 0;
    global.menuno = 0;
    global.menucoord[0] = 0;
    press(kZ);  // no item carried: ITEM refused
    EXPECT_EQ(global.menuno, 0);
    press(kDown);
    press(kDown);  // CELL is not shown
    EXPECT_EQ(global.menucoord[0], 1);
    press(kZ);
    EXPECT_EQ(global.menuno, 2);
    press(kX);
    EXPECT_EQ(global.menuno, 0);
    press(kC);
    EXPECT_EQ(global.menuno, -1);
    EXPECT_EQ(global.interact, 0);
}

}  // namespace
}  // namespace ow_test
