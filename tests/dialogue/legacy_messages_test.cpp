// The older message table: the item rows, the healing line's older limit and
// the phone calls, and that the older item use and rewrite read from it.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/room_table.h"
#include "dialogue/legacy_messages.h"
#include "dialogue/legacy_writers.h"
#include "shell/legacy_text.h"
#include "tests/dialogue/fixture.h"

using namespace qm;
using dialogue_test::DialogueTest;

TEST_F(DialogueTest, TheOlderTableWritesItsOwnPages) {
    enter(room_mines1);
    OBJ_WRITER* w = open({"* page/%"});
    for (int i = 0; i < 8; ++i) global.itemname[i] = "";
    global.itemname[0] = "Pie";
    global.itemname[1] = "Candy";
    global.itemname[2] = "Tea";
    global.itemname[5] = "Rock";
    global.monstername[0] = "Hat";
    global.monstername[1] = "";
    global.monstername[2] = "Worm";
    struct Case {
        double msc;
        double healed;
        std::vector<std::string> pages;  // up to the list's end
    };
    const Case cases[] = {
        {3, 0, {"* Hat&* Worm"}},
        {9, 0, {"* Pie         * Candy&* Tea"}},
        {10, 0, {"* Rock"}},
        {11, 20, {"* You ate it.&* You recovered 20 HP!/%"}},
        {11, 999, {"* You ate it.&* You recovered 999 HP!/%"}},  // the older limit is higher
        {11, 9990, {"* You ate it.&* Your HP was maxed out./%"}},
        {1507, 0, {"* It's only static./%"}},
        {3003, 0, {"* A hat and a worm draw near!/%"}},
    };
    for (const Case& c : cases) {
        global.msg[0] = "* You ate it.";
        global.item[8] = c.healed;
        SCR_TEXTs(*w, c.msc);
        std::vector<std::string> got;
        for (long i = 0; global.msg[i] != "%%%" && i < 10; ++i) got.push_back(global.msg[i]);
        EXPECT_EQ(got, c.pages) << c.msc << " " << c.healed;
    }
    global.msg[0] = "kept";
    SCR_TEXTs(*w, 515);  // the live table's juice stand: not here
    EXPECT_EQ(global.msg[0], "kept");
}

TEST_F(DialogueTest, TheOlderItemUseAndRewriteReadTheOlderTable) {
    enter(room_mines1);
    global.inbattle = 1;
    scr_writetext(1503, "* Ring...^1 ring.../%", 0, 0);
    auto* w = rt::instance_first<OBJ_WRITER>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->mystring.size(), 2u);
    EXPECT_EQ(w->mystring[1], "* I just wanted to hear&  that you are all right./%");

    for (int i = 0; i < 8; ++i) global.itemname[i] = "";
    global.itemname[4] = "Rock";
    global.bmenuno = 3.5;
    scr_itemrewrite();
    auto* insta = rt::instance_first<OBJ_INSTAWRITER>();
    ASSERT_NE(insta, nullptr);
    EXPECT_EQ(insta->mystring.at(0), "* Rock");

    // a live box still runs the live table
    global.msc = 0;
    EXPECT_EQ(openMessage(1)->messages, MessageTable::live);
}
