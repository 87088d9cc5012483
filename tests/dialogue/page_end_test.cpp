// Page ends: what the drawing pass makes of each, what Confirm does there,
// the pages that turn by themselves, and the hooks of a writer's removal.
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "core/room_table.h"
#include "dialogue/choicers.h"
#include "shell/fades.h"
#include "tests/dialogue/fixture.h"

namespace dialogue_test {

// A scene that ends the text box from its step.
struct obj_ender : rt::GameObject {
    RT_OBJECT(obj_ender, rt::GameObject)
    void onStep() override {
        if (auto* w = rt::instance_first<qm::OBJ_WRITER>()) w->halt = 3;
    }
};

class PageEndTest : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        enter(qm::room_mines2);
    }
    // Opens `pages`, reveals the first at once and draws it.
    void showAll(const std::vector<std::string>& pages) {
        rt::instance_destroy_all<qm::OBJ_WRITER>();
        open(pages);
        step();
        cancel();
    }
};

TEST_F(PageEndTest, ConfirmActsByThePageEnd) {
    enum class After { Gone, NextPage, Stays };
    struct Case {
        std::string page;
        double halt;
        After after;
    };
    const std::vector<Case> cases = {
        {"a/", 1, After::NextPage},
        {"a/%", 2, After::Gone},
        {"a/%%", 2, After::Gone},   // closes on confirm, not at once
        {"a/^", 4, After::Gone},
        {"a/$", 5, After::Stays},   // a save line without a save point
        {"a/*", 6, After::Gone},
        {"a\\C", 5, After::Stays},  // a question waits for its cursor
        {"a", 0, After::Stays},     // no page end: only others end it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        showAll({c.page, "b/%"});
        EXPECT_EQ(writer()->halt, c.halt);
        confirm();
        if (c.after == After::Gone) {
            EXPECT_FALSE(writer());
            continue;
        }
        ASSERT_TRUE(writer());
        EXPECT_EQ(writer()->stringno, c.after == After::NextPage ? 1 : 0);
        rt::instance_destroy_all<qm::par_choicer>();
    }
    EXPECT_EQ(qm::global.mnfight, 1);  // left by "/^"
}

TEST_F(PageEndTest, PagesThatTurnOrCloseByThemselves) {
    open({"%%", "ab/%"});
    step();  // its first "%" is the character before "%": the next page at once
    EXPECT_EQ(writer()->stringno, 1);
    EXPECT_EQ(writer()->halt, 0);

    showAll({"\\F3 \\T0 %", "ab/%"});  // a speaker switch shows nothing and turns
    EXPECT_EQ(writer()->stringno, 1);
    EXPECT_EQ(qm::global.facechoice, 3);

    auto* chest = rt::instance_create<obj_chest>(0, 0);
    chest->chest = "ON_0";
    rt::instance_destroy_all<qm::OBJ_WRITER>();
    open({"*%%", "never/%"});
    step();
    EXPECT_FALSE(writer());          // gone before anything shows
    EXPECT_EQ(chest->chest, "ON_0");  // with halt 0: no hook
}

TEST_F(PageEndTest, StalePagesBehindAClosingPageNeverShow) {
    qm::global.msg[2] = "old page/";
    qm::global.msg[3] = "%%%";
    qm::global.msg[0] = "new/%";
    qm::global.msg[1] = "also stale/";
    qm::global.msc = 0;
    rt::instance_create<qm::OBJ_WRITER>(0, 0);
    EXPECT_EQ(writer()->mystring.size(), 3u);
    step();
    cancel();
    confirm();
    EXPECT_FALSE(writer());
}

TEST_F(PageEndTest, PagingPastTheLastPageClosesTheBox) {
    showAll({"a/"});
    confirm();
    EXPECT_FALSE(writer());
}

TEST_F(PageEndTest, PagingPastTheLastPageWaitsForAComingReload) {
    qm::global.msg_choice[0][0] = "answer/%";
    qm::global.msg_choice[0][1] = "%%%";
    showAll({"which?\\C /"});
    ASSERT_TRUE(rt::instance_exists<qm::par_choicer>());
    confirm();  // answers and turns the page onto nothing
    ASSERT_TRUE(writer());
    EXPECT_EQ(writer()->stringno, 1);
    EXPECT_EQ(writer()->originalstring, "");
    EXPECT_EQ(writer()->halt, 0);
    step(2);  // the cursor's reload
    EXPECT_EQ(writer()->stringno, 0);
    EXPECT_EQ(writer()->originalstring, "answer/%");
}

TEST_F(PageEndTest, CopyingStopsAtTheLastEntry) {
    for (auto& m : qm::global.msg) m = "x/";
    qm::global.msc = 0;
    rt::instance_create<qm::OBJ_WRITER>(0, 0);
    ASSERT_EQ(writer()->mystring.size(), 99u);
    for (int i = 0; i < 98; ++i) {
        step();
        confirm();
    }
    ASSERT_TRUE(writer());
    EXPECT_EQ(writer()->stringno, 98);
    step();
    confirm();
    EXPECT_FALSE(writer());
}

TEST_F(PageEndTest, AnEmptyPageListClosesAtOnce) {
    qm::global.msg[0] = "%%%";
    qm::global.msc = 0;
    rt::instance_create<qm::OBJ_WRITER>(0, 0);
    step();
    EXPECT_FALSE(writer());
}

TEST_F(PageEndTest, HaltThreeEndsTheBoxAtTheNextBeginStep) {
    showAll({"a/", "b/%"});
    rt::instance_create<obj_ender>(0, 0);
    step();  // the scene sets it at a page end; the drawing does not take it back
    ASSERT_TRUE(writer());
    EXPECT_EQ(writer()->halt, 3);
    step();
    EXPECT_FALSE(writer());
}

TEST_F(PageEndTest, ClosingOnAnItemTextClosesTheMenu) {
    rt::instance_create<obj_CMenu>(0, 0);
    showAll({"* A potato./*"});
    confirm();
    EXPECT_FALSE(writer());
    EXPECT_FALSE(rt::instance_exists<obj_CMenu>());
}

TEST_F(PageEndTest, ClosingTheLastPageOpensTheStorageBox) {
    auto* chest = rt::instance_create<obj_chest>(0, 0);
    chest->chest = "ON_0";
    showAll({"a/%"});
    writer()->destroy();  // ended from outside: the hook runs all the same
    EXPECT_EQ(chest->chest, "ON_1");
}

TEST_F(PageEndTest, ClosingTheLastPageLeavesTheShopOnlyAtItsExit) {
    auto* chest = rt::instance_create<obj_chest>(0, 0);
    chest->chest = "ON_0";
    auto* shop = rt::instance_create<obj_shop_controller>(0, 0);
    showAll({"bye/%%"});
    confirm();
    EXPECT_FALSE(rt::instance_exists<qm::obj_fadeout>());
    EXPECT_EQ(chest->chest, "ON_0");  // a shop's text never opens the box

    shop->tab = "EXIT";
    showAll({"bye/%%"});
    confirm();
    EXPECT_TRUE(rt::instance_exists<qm::obj_fadeout>());
}

TEST_F(PageEndTest, TheTraceGetsEveryPageAsWritten) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("qm_dialogue_trace_" + std::to_string(::getpid()) + ".jsonl")).string();
    ASSERT_TRUE(e.trace.open(file));
    qm::global.msg_choice[1][0] = "\\Ybranch/%";
    qm::global.msg_choice[1][1] = "%%%";
    open({"\\F1 %", "* 你 好 ?\\C /", " "});
    step();   // the speaker switch turns at once
    cancel();
    press(rt::vk::right);
    confirm();
    step(2);  // the branch
    e.trace.close();
    std::ifstream in(file);
    std::vector<std::string> texts;
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line);
        if (j["event"] == "text") texts.push_back(j["text"]);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"\\F1 %", "* 你 好 ?\\C /", " ", "\\Ybranch/%"}));
    std::filesystem::remove(file);
}

}  // namespace dialogue_test
