// The older message table: the item rows, the healing line's older limit and
// the phone calls, and that the older item use and rewrite read from it.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/room_table.h"
#include "dialogue/legacy_messages.h"
#include "dialogue/legacy_writers.h"
#include "shell/legacy_gamestart.h"
#include "shell/legacy_text.h"
#include "tests/dialogue/fixture.h"

using namespace qm;
using dialogue_test::DialogueTest;

// The open box only supplies the writer that SCR_TEXTs takes as its first argument. The pages are
// read back from global.msg, so nothing here depends on what the box draws.
TEST_F(DialogueTest, TheOlderTableWritesItsOwnPages) {
    enter(room_mines1);
    OBJ_WRITER* w = open({"* page/%"});
    // All eight names are emptied first because the lists skip empty slots. With only 0, 1, 2 and
    // 5 filled, message 9 lists the first three names and message 10 lists "Rock" alone. The empty
    // monster name between "Hat" and "Worm" is passed over in the same way.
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
    // In a two-column row the second entry starts 14 characters in: "* Pie" is 5 characters, so 9
    // spaces follow it. The three healing rows place the older limit above 999 and no higher than
    // 9990.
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
        // Message 11 adds its line to whatever msg[0] already holds. Without this reset, the
        // second healing case would carry the first one's text. The healed amount reaches the
        // table through item[8].
        global.msg[0] = "* You ate it.";
        global.item[8] = c.healed;
        SCR_TEXTs(*w, c.msc);
        std::vector<std::string> got;
        // The bound of 10 ends the loop even when a message writes no "%%%" of its own.
        for (long i = 0; global.msg[i] != "%%%" && i < 10; ++i) got.push_back(global.msg[i]);
        EXPECT_EQ(got, c.pages) << c.msc << " " << c.healed;
    }
    // An id the table lacks must leave the caller's page as it was, so a marker page is put there
    // to show any write.
    global.msg[0] = "kept";
    SCR_TEXTs(*w, 40);  // the live table's sell-all: not here
    EXPECT_EQ(global.msg[0], "kept");
}

TEST_F(DialogueTest, TheOlderItemUseAndRewriteReadTheOlderTable) {
    enter(room_mines1);
    global.inbattle = 1;
    scr_writetext(1503, "* Ring...^1 ring.../%", 0, 0);
    auto* w = rt::instance_first<OBJ_WRITER>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->mystring.size(), 2u);
    // The text handed to scr_writetext does not hold this sentence, so a second page with it shows
    // that message 1503 was looked up in the table.
    EXPECT_EQ(w->mystring[1], "* I just wanted to hear&  that you are all right./%");

    for (int i = 0; i < 8; ++i) global.itemname[i] = "";
    global.itemname[4] = "Rock";
    // The half step selects the later item slots: only slot 4 is filled, and its name is the whole
    // page. A plain 3 makes the rewrite use message 9, the list of the first slots.
    global.bmenuno = 3.5;
    scr_itemrewrite();
    auto* insta = rt::instance_first<OBJ_INSTAWRITER>();
    ASSERT_NE(insta, nullptr);
    EXPECT_EQ(insta->mystring.at(0), "* Rock");

    // a live box still runs the live table
    global.msc = 0;
    EXPECT_EQ(openMessage(1)->messages, MessageTable::live);
}

// One id per family: what each writes, and where the list ends.
TEST_F(DialogueTest, TheOlderTablesFamiliesWriteTheirPages) {
    enter(room_mines1);
    OBJ_WRITER* w = open({"* page/%"});
    global.monstername[0] = "Hat";
    global.monstername[1] = "Worm";
    global.monstername[2] = "";
    global.monsterhp[0] = 12;
    global.monstermaxhp[0] = 20;
    global.monsterhp[1] = 5;
    global.monstermaxhp[1] = 5;
    struct Case {
        double msc;
        double plot;
        std::vector<std::string> pages;  // from page 0
        bool ended;                      // "%%%" follows them
    };
    // Message 15 changes with global.plot, so it is tried at 0 and at 9. Save lines and questions
    // are marked as not ended, because they write their pages without a "%%%" after them.
    const Case cases[] = {
        {7, 0, {"* Hat  HP 12/20&* Worm  HP 5/5"}, true},
        {13, 0, {"* You decided to keep it&  after all./%"}, true},
        {15, 0, {"* The quiet of the ruins fills&  you with determination./$%"}, false},
        {15, 9, {"* Still here./$%"}, false},
        {213, 0, {"* You waited!^1&* How very patient of you./%"}, true},
        {500, 0, {"* (A sign.)&* \"Quiet Ruins. Walk softly.\"/%"}, true},
        {674, 0, {"* The wall is just a wall./%"}, true},
        {1002, 0, {"* Check       * Talk"}, true},
        {1010, 0, {"* Check       * Admire&* Critique    * Pose&* Hum         * Clap"}, true},
        {2001, 0, {"* A sign on a web reads:&  \"Spider Donut - 7 G.\"/",
                   "* Leave 7 G in the web?& &         Yes         No      \\C"}, false},
    };
    for (const Case& c : cases) {
        // Refilling the pages keeps one case from passing on another's leftovers. Message 13 puts
        // "%%%" in msg[1]; message 15 writes only msg[0], so without the refill it would seem to
        // have ended its list too.
        for (long i = 0; i < 4; ++i) global.msg[i] = "old";
        global.plot = c.plot;
        SCR_TEXTs(*w, c.msc);
        std::vector<std::string> got;
        for (size_t i = 0; i < c.pages.size(); ++i) got.push_back(global.msg[long(i)]);
        EXPECT_EQ(got, c.pages) << c.msc;
        EXPECT_EQ(global.msg[long(c.pages.size())] == "%%%", c.ended) << c.msc;
    }
    // The ACT lists leave their options behind, the rest emptied.
    SCR_TEXTs(*w, 1010);
    // The order matters: 1010 fills all six options first, so the four empty strings expected
    // after 1002 show that old options are cleared and not just overwritten from the front.
    SCR_TEXTs(*w, 1002);
    EXPECT_EQ(legacy_global.choices, (std::array<std::string, 6>{"Check", "Talk", "", "", "", ""}));
}

TEST_F(DialogueTest, TheOlderBoxAsksTwiceAndTheDonutIsSold) {
    enter(room_mines1);
    auto* chest = rt::instance_create<dialogue_test::obj_chest>(0, 0);
    OBJ_WRITER* w = open({"* page/%"});
    // The answer is set by hand before each call, since no cursor runs here. Message 31 reads it
    // as the reply to the first question and message 32 as the reply to the second.
    global.choice = 1;  // "No" to the first question
    SCR_TEXTs(*w, 31);
    EXPECT_EQ(chest->chest, "OFF");
    EXPECT_EQ(global.msg[0], "*%%");
    global.choice = 0;
    SCR_TEXTs(*w, 31);
    EXPECT_NE(global.msg[0].find("Take out \\C"), std::string::npos);
    global.choice = 1;  // "Take out" opens the box too
    SCR_TEXTs(*w, 32);
    EXPECT_EQ(chest->chest, "ON_1");

    struct Sale {
        double gold;
        int freeSlots;
        std::string page;
        double goldAfter;
    };
    // The donut costs 7: 10 gold leaves 3, while 5 is too little and stays 5. With a full bag the
    // 10 gold also stays, so the price is taken only when the donut is handed over.
    const Sale sales[] = {
        {10, 8, "* Some spiders crawl down and&  give you a donut./%", 3},
        {5, 8, "* You didn't have enough gold./%", 5},
        {10, 0, "* You are carrying too much&  to take it./%", 10},
    };
    for (const Sale& s : sales) {
        // Slots are filled from the front: 8 free slots make every entry 0, and 0 free slots make
        // every entry 1.
        for (int i = 0; i < 8; ++i) global.item[i] = i < 8 - s.freeSlots ? 1 : 0;
        global.gold = s.gold;
        global.choice = 0;
        SCR_TEXTs(*w, 2001);
        SCR_TEXTs(*w, 2002);
        EXPECT_EQ(global.msg[0], s.page) << s.gold;
        EXPECT_EQ(global.gold, s.goldAfter) << s.gold;
    }
}
