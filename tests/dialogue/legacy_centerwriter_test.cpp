// The older text box: its own mark-up, its frame by the player's place and
// its save line's confirm.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/room_table.h"
#include "dialogue/choicers.h"
#include "dialogue/legacy_centerwriter.h"
#include "shell/save_point.h"
#include "tests/dialogue/fixture.h"

using namespace qm;

namespace {

struct par_player : rt::GameObject {
    RT_OBJECT(par_player, rt::GameObject)
};

class CenterWriterTest : public dialogue_test::DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        e.registry.add<par_player>();
        e.registry.add<obj_flowerbed_save>();
        enter(room_mines1);
    }
    // Opens `pages` in the older box, reveals the first page and draws it.
    OBJ_CENTERWRITER* show(const std::vector<std::string>& pages, double typer = 5) {
        rt::instance_destroy_all<OBJ_WRITER>();
        for (size_t i = 0; i < pages.size(); ++i) global.msg[long(i)] = pages[i];
        global.msg[long(pages.size())] = "%%%";
        global.msc = 0;
        global.typer = typer;
        auto* w = rt::instance_create<OBJ_CENTERWRITER>(0, 0);
        const int id = w->id;
        step();
        cancel();
        return dynamic_cast<OBJ_CENTERWRITER*>(rt::engine().find(id));
    }
    std::vector<rt::DrawRect> rects() const {
        std::vector<rt::DrawRect> out;
        for (const rt::DrawCommand& c : e.draw.commands)
            if (const auto* r = std::get_if<rt::DrawRect>(&c.op)) out.push_back(*r);
        return out;
    }
};

TEST_F(CenterWriterTest, ReadsTheOlderMarkup) {
    struct Case {
        std::string page;
        std::string drawn;  // "" when the writer is gone
        double stringno;
        double typer;
    };
    const Case cases[] = {
        {"a#b|c[O]/", "a#b|c[O]", 0, 5},  // plain text, one line
        {"ab%", "ab", 1, 5},              // "%" itself turns the page; the "b" shows first
        {"ab%%", "", 0, 5},               // ends at once
        {"\\TS a/", "a", 0, 10},
        {"\\TA a/", "a", 0, 12},
        {"\\Ts a/", "a", 0, 5},           // lower case names no style
        {"\\TY a/", "a", 0, 5},           // a letter only the live box knows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        OBJ_CENTERWRITER* w = show({c.page, "next/%"});
        if (c.drawn.empty()) {
            EXPECT_EQ(w, nullptr);
            continue;
        }
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(drawnText(), c.drawn);
        EXPECT_EQ(w->stringno, c.stringno);
        EXPECT_EQ(global.typer, c.typer);
    }
    // Letters keep the style's spacing: no half-size font-5 letters, no font widths.
    show({"ab/"}, 1);
    writer()->shake = 0;
    step();
    const auto d = drawn();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].scale, 1);
    EXPECT_EQ(d[1].x - d[0].x, writer()->spacing);
}

TEST_F(CenterWriterTest, StyleEighteenCorrectsNarrowAndWideLetters) {
    show({"aia/"}, 18);
    const auto d = drawn();
    ASSERT_EQ(d.size(), 3u);
    const double spacing = writer()->spacing;
    EXPECT_EQ(d[1].x - d[0].x, spacing);
    EXPECT_LT(d[2].x - d[1].x, spacing);  // after the "i"
    show({"aia/"}, 5);
    EXPECT_EQ(drawn()[2].x - drawn()[1].x, spacing);
}

TEST_F(CenterWriterTest, TheFrameTakesTheHalfThePlayerLeavesFree) {
    show({"a/"});
    EXPECT_TRUE(rects().empty());  // no player: no frame
    auto* player = rt::instance_create<par_player>(100, 200);
    show({"a/"});
    ASSERT_FALSE(rects().empty());
    EXPECT_EQ(rects().front().y1, rt::view_yview() + 7);  // player below: the top frame
    player->y = 20;
    show({"a/"});
    ASSERT_FALSE(rects().empty());
    EXPECT_EQ(rects().front().y1, rt::view_yview() + 160);
}

TEST_F(CenterWriterTest, ConfirmTurnsThePageAndCloseASaveLineOnlyForTheSavePoint) {
    OBJ_CENTERWRITER* w = show({"a\\C", "b/%"});
    EXPECT_EQ(w->halt, 5);
    EXPECT_TRUE(rt::instance_exists<obj_choicer>());
    rt::instance_destroy_all<par_choicer>();

    w = show({"a/$", "b/%"});
    const int id = w->id;
    confirm();
    EXPECT_NE(rt::engine().find(id), nullptr);  // no save point
    auto* save = rt::instance_create<obj_flowerbed_save>(0, 0);
    confirm();
    EXPECT_NE(rt::engine().find(id), nullptr);  // its own text is not open
    save->gonnasave = 1;
    confirm();
    EXPECT_EQ(rt::engine().find(id), nullptr);
    EXPECT_EQ(save->saving, 1);
}

// The older box's two questions, answered through its cursor, open the storage box.
TEST_F(CenterWriterTest, TheOlderBoxQuestionsLeadToTheOpenBox) {
    auto* chest = rt::instance_create<dialogue_test::obj_chest>(0, 0);
    global.msc = 30;
    global.typer = 5;
    const int id = rt::instance_create<OBJ_CENTERWRITER>(0, 0)->id;
    for (const char* question : {"Use the box?", "Put an item in"}) {
        SCOPED_TRACE(question);
        step();
        cancel();
        auto* w = dynamic_cast<OBJ_CENTERWRITER*>(rt::engine().find(id));
        ASSERT_NE(w, nullptr);
        EXPECT_NE(w->originalstring.find(question), std::string::npos);
        confirm();  // the left option
        step(3);    // the cursor hands the answer over
    }
    step(2);
    EXPECT_EQ(chest->chest, "ON_1");
    EXPECT_EQ(rt::engine().find(id), nullptr);
}

}  // namespace
