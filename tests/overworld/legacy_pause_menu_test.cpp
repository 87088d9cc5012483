// The older pause menu: its opener, the box pages and the first page's
// cursor, and the box names that read only the older box's flags.
#include "core/globals.h"
#include "core/writer_link.h"
#include "overworld/legacy_pause_menu.h"
#include "rooms/test_rooms.h"
#include "shell/items.h"
#include "shell/legacy_oldsave.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

// Drives the older pause menu with key presses and checks the state it leaves in the globals.
// global.menuno selects the page: 0 is the first page, 1 the items, 3 the contacts, 4 saving, 5
// the action page, 6 putting into the box, 7 taking out, 9 the text after an action and -1 closed.
// Tests fill the inventory and box, call open(), then often write menuno and menucoord to jump to
// another page. Those writes must follow open(), because the opener sets menuno itself.
class LegacyPause : public OverworldTest {
protected:
    // The test room: the opener shows the take page three frames in.
    void open() {
        enter(qm::room_test_legacypause, "Null", 270, false);
        step(4);
    }
    // Fills item slots 0 to 8 from the front; unused slots become 0, which means empty, and ids
    // past the ninth are dropped.
    void carry(std::vector<double> ids) {
        for (long i = 0; i < 9; ++i) global.item[i] = size_t(i) < ids.size() ? ids[size_t(i)] : 0;
        qm::scr_itemname();
    }
    // Box items start at flag 300. The clearing also covers flag 299, just below the box, but not
    // flag 311.
    void box(std::vector<double> ids) {
        for (long i = 0; i < 12; ++i) global.flag[299 + i] = 0;
        for (size_t i = 0; i < ids.size(); ++i) global.flag[300 + long(i)] = ids[i];
    }
    std::vector<std::string> drawnTexts() const {
        std::vector<std::string> out;
        for (const rt::DrawCommand& c : e.draw.commands)
            if (auto* t = std::get_if<rt::DrawText>(&c.op)) out.push_back(t->text);
        return out;
    }
    // Needs an exact match with a whole drawn text; part of a line does not count.
    bool drawn(const std::string& text) const {
        for (const std::string& t : drawnTexts())
            if (t == text) return true;
        return false;
    }
};

std::string name(double id) { return qm::inventory_item_name(id); }

TEST_F(LegacyPause, TheOpenerSetsThePageOfItsJ) {
    struct Case { double j, menuno, interact; };
    for (const Case c : {Case{0, -1, 0}, Case{1, 6, 5}, Case{2, 7, 5}}) {
        SCOPED_TRACE(c.j);
        // The previous case leaves its page open, so both globals are reset before the next opener
        // runs.
        global.menuno = -1;
        global.interact = 0;
        int room = buildRoom(160, 200, {{"obj_storagemenu", 0, 0, {{"j", std::to_string(int(c.j))}}}});
        enter(room, "Null", 270, false);
        step(1);
        // One frame in, the opener must not have acted yet; by the fourth it has set its page and
        // is gone, even for j 0, which opens nothing.
        EXPECT_EQ(global.menuno, -1);
        step(3);
        EXPECT_EQ(global.menuno, c.menuno);
        EXPECT_EQ(global.interact, c.interact);
        EXPECT_TRUE(instances_of("obj_storagemenu").empty());
    }
}

TEST_F(LegacyPause, BoxNamesReadOnlyTheOlderBoxFlags) {
    box({2, 5});
    // Flags 299 and 311 lie just outside the box and hold real ids, so reading either would show a
    // name where a blank is expected.
    global.flag[299] = 3;
    global.flag[309] = 6;
    global.flag[310] = 7;
    global.flag[311] = 4;
    struct Case { int base; std::vector<std::string> names; };
    // Entry i names flag base + i, blank outside 300 to 310. With base 305, flag 309 lands on
    // entry 4 and flag 310 on entry 5, while entry 6 would be flag 311 and stays blank.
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
    // Item 5 goes to the first free slot, after the carried 2, and the box closes the gap: 3, 5, 6
    // becomes 3, 6, 0.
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
    // Eight carried items already count as full although carry() writes nine slots; the box is
    // full at ten, flags 300 to 309.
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
        // The last box slot keeps its 2 when the box was full; in the other case the box held one
        // item, so the slot stays 0.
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
    // Item 5 joins the box behind the 3, and the 6 carried after it moves up into slot 1.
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

TEST_F(LegacyPause, UseEatsTheItemThroughTheOlderItemUse) {
    carry({2, 7});
    // A maximum of 30 leaves room for the full gain of 12, from 10 to 22, so the cap cannot hide a
    // wrong amount.
    global.maxhp = 30;
    global.hp = 10;
    open();
    global.menuno = 1;
    global.menucoord[1] = 0;
    press(kDown);
    press(kZ);  // the action page, on USE
    ASSERT_EQ(global.menuno, 5);
    press(kZ);
    EXPECT_EQ(global.hp, 22);  // the Spider Donut
    EXPECT_EQ(global.item[1], 0);
    EXPECT_EQ(global.menuno, 9);
    EXPECT_TRUE(qm::writer_exists());
    closeText();
    step(2);
    EXPECT_EQ(global.menuno, -1);
}

TEST_F(LegacyPause, TheCellPageCallsAListedContact) {
    open();
    global.menuchoice[2] = 1;
    global.menuno = 0;
    global.menucoord[0] = 2;
    press(kZ);
    ASSERT_EQ(global.menuno, 3);
    press(kZ);  // no contact listed: nothing to call
    EXPECT_EQ(global.menuno, 3);
    press(kX);
    EXPECT_EQ(global.menuno, 0);
    // The cursor still rests on the third entry, so the first press reopens the contacts and the
    // second makes the call.
    global.phone[0] = 202;
    press(kZ);
    press(kZ);
    EXPECT_EQ(global.msc, 1503);
    EXPECT_EQ(global.menuno, 9);
}

TEST_F(LegacyPause, TheSavePageReadsTheOldSummaryAndSavesOnlyWhenAsked) {
    struct Case { const char* summary; std::vector<std::string> shown; };
    // The case without a summary must come first, since a summary written by a later case stays in
    // the saves. A garbled one shows the same defaults as none. Time 5430 divided by 30 is 181
    // seconds, shown as 3:01.
    for (const Case& c : {Case{nullptr, {"空白", "LV 0", "0:00", "------------"}},
                          Case{"\x01garbled\n[General\nTime=x", {"空白", "LV 0", "0:00"}},
                          Case{"[General]\nName=Vell\nLove=4\nTime=5430\nRoom=6\n",
                               {"Vell", "LV 4", "3:01", "老矿场 - 入口"}}}) {
        SCOPED_TRACE(c.summary ? c.summary : "none");
        if (c.summary) saves.write(qm::kOldSaveSummary, c.summary);
        open();
        global.menuno = 4;
        global.menucoord[4] = 0;
        step();
        for (const std::string& t : c.shown) EXPECT_TRUE(drawn(t)) << t;
        // Moves the cursor off the save choice, so the confirm that follows closes the page
        // without writing file00.
        press(kRight);
        press(kZ);  // back
        EXPECT_EQ(global.menuno, -1);
        EXPECT_FALSE(saves.exists("file00"));
    }
    // The last case closed the menu, so the save page is set up again by hand, with the cursor on
    // saving this time.
    global.filechoice = 0;
    global.interact = 5;
    global.menuno = 4;
    global.menucoord[4] = 0;
    press(kZ);
    EXPECT_TRUE(saves.exists("file00"));
    EXPECT_EQ(global.menuno, -1);
}

}  // namespace
}  // namespace ow_test
