// The older writers: the instant one shows its page whole and takes no keys;
// the item rewrite ends the open boxes first.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/room_table.h"
#include "dialogue/choicers.h"
#include "dialogue/legacy_text_styles.h"
#include "dialogue/legacy_writers.h"
#include "tests/dialogue/fixture.h"

using namespace qm;
using dialogue_test::DialogueTest;

TEST_F(DialogueTest, TheInstantWriterShowsItsPageWholeAndTheRewriteEndsTheOthers) {
    enter(room_mines1);
    auto* old = open({"* Old page./%"});
    global.bmenuno = 3;
    global.idealborder[0] = 40;
    global.idealborder[2] = 250;
    scr_itemrewrite();
    EXPECT_EQ(global.msc, 9);
    EXPECT_EQ(old->halt, 3);
    auto* insta = rt::instance_first<OBJ_INSTAWRITER>();
    ASSERT_NE(insta, nullptr);
    EXPECT_EQ(insta->x, 40);
    EXPECT_EQ(insta->y, 250);
    EXPECT_EQ(insta->stringpos, insta->pageLength());
    const int oldId = old->id;
    step(2);
    EXPECT_EQ(rt::engine().find(oldId), nullptr);
    confirm();
    step(3);
    EXPECT_FALSE(insta->destroyed());  // no keys reach it

    // Built, not assigned from literals: GCC 12 at -O3 warns falsely on the short copies.
    global.msg[0] = std::string(1, 'a');
    global.msg[1] = std::string(1, 'b');
    global.msg[2] = std::string(3, '%');
    auto* unfinished = rt::instance_create<OBJ_NOMSCWRITER>(0, 0);
    EXPECT_EQ(unfinished->mystring, (std::vector<std::string>{"a", "b"}));
}

TEST_F(DialogueTest, TheInstantWritersMarksAreFewer) {
    enter(room_mines1);
    global.msg[0] = "\\Ya\\Rb\\Pc\\T0d\\C ";
    global.msg[1] = std::string(3, '%');
    global.msc = 0;
    global.typer = 5;
    global.faceemotion = 0;
    auto* insta = rt::instance_create<OBJ_INSTAWRITER>(0, 0);
    step();
    struct Want {
        std::string text;
        rt::Color colour;
        int font;
    };
    const Want want[] = {
        {"a", rt::c_white, 7},  // "\Y" names no colour here
        {"b", rt::c_red, 7},
        {"c", rt::c_red, 9},    // "\P": the bubbles' wave text
        {"0", rt::c_red, 9},    // "\T" is no mark: its letter goes, its digit shows
        {"d", rt::c_red, 9},
    };
    const auto d = drawn();
    ASSERT_EQ(d.size(), std::size(want));
    for (size_t i = 0; i < d.size(); ++i) {
        EXPECT_EQ(d[i].text, want[i].text) << i;
        EXPECT_EQ(d[i].color, want[i].colour) << i;
        EXPECT_EQ(d[i].font, want[i].font) << i;
    }
    EXPECT_EQ(insta->shake, 43);
    EXPECT_TRUE(rt::instance_exists<obj_choicer>());
    EXPECT_EQ(insta->halt, 0);
}

TEST_F(DialogueTest, TheOlderStyleTableWrapsItsFirstRowAtTheRoomsWidth) {
    enter(room_mines1);
    OBJ_WRITER* w = open({"* page/%"}, 5, 40, 100);
    SCR_TEXTTYPEs(*w, 1);
    EXPECT_EQ(global.typer, 1);
    EXPECT_EQ(w->myfont, 5);
    EXPECT_EQ(w->writingxend, rt::room_width() - 40);
    const double before = w->myfont;
    SCR_TEXTTYPEs(*w, 4.5);  // a row it lacks changes nothing but the typer
    EXPECT_EQ(w->myfont, before);
}
