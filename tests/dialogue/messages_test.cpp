// The message table: the save sayings, the drink stands, selling, the
// storage box's question and the debug reader, through a text box and its
// cursor as the player meets them.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/room_table.h"
#include "core/strings.h"
#include "dialogue/choicers.h"
#include "dialogue/message_texts.h"
#include "shell/save_point.h"
#include "tests/dialogue/fixture.h"

namespace dialogue_test {

class MessageTest : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        enter(qm::room_mines2);
    }

    // Talks through message `msc`: every page is revealed and confirmed;
    // at a question the cursor answers `answer` (0 left, 1 right). Returns
    // the pages shown, in order; stops when the box is gone.
    std::vector<std::string> talk(double msc, int answer = 0) {
        // The starting values of -1 match no shown page, so the first one is always recorded. That
        // also keeps shown.back() from being called on an empty list, as it is reached only when
        // the id and page number already match.
        std::vector<std::string> shown;
        double lastNo = -1;
        int lastId = -1;
        auto note = [&] {
            qm::OBJ_WRITER* w = writer();
            // The id, page number and text are compared together, because an answer can bring new
            // text without changing the page number. Repeated calls on an unchanged page add
            // nothing.
            if (!w || (w->id == lastId && w->stringno == lastNo && w->originalstring == shown.back())) return;
            shown.push_back(w->originalstring);
            lastId = w->id;
            lastNo = w->stringno;
        };
        openMessage(msc);
        // The limit of 40 rounds lets a box that never closes end in a failed check and not in a
        // hang.
        for (int guard = 0; guard < 40 && writer(); ++guard) {
            step();
            note();
            cancel();
            note();
            if (rt::instance_exists<qm::par_choicer>()) {
                // The cursor starts on the left option, so only the right answer needs a key
                // before the confirm.
                if (answer == 1) press(rt::vk::right);
                confirm();
                step(2);  // the answer's message
                note();
                // Skips the confirm below, so the answer's page is first revealed by the next
                // round and then confirmed like the others.
                continue;
            }
            confirm();
            note();
        }
        return shown;
    }
    void fillBag(double id) {
        for (int i = 0; i < 8; ++i) qm::global.item[i] = id;
    }
};

TEST_F(MessageTest, SaveSayingsByRoomAndRoute) {
    struct Case {
        int room;
        double kills, genocide;
        bool harsh;
        size_t pages;
    };
    // In the mines the harsh line depends on the kills: room_mines9 stays mild at 4 and turns at
    // 5, while room_mines1 stays mild even at 9. In the forest rooms 9 kills change nothing and
    // genocide decides, with a second page in room_forest8.
    const std::vector<Case> cases = {
        {qm::room_mines1, 9, 0, false, 1},   {qm::room_mines9, 4, 0, false, 1},
        {qm::room_mines9, 5, 0, true, 1},    {qm::room_mines13, 5, 0, true, 1},
        {qm::room_mines16, 5, 1, true, 1},   {qm::room_forest1, 9, 0, false, 1},
        {qm::room_forest1, 0, 1, true, 1},   {qm::room_forest8, 0, 0, false, 1},
        {qm::room_forest8, 0, 1, true, 2},   {qm::room_forest15, 0, 1, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        enter(c.room);
        qm::global.kills = c.kills;
        qm::global.genocide = c.genocide;
        auto* save = rt::instance_create<qm::obj_flowerbed_save>(0, 0);
        // Marks this save point as the one whose text is open. Without it, confirming the save
        // line would not start the save.
        save->gonnasave = 1;
        std::vector<std::string> pages = talk(15);
        ASSERT_EQ(pages.size(), c.pages);
        EXPECT_EQ(pages.front().rfind("\\R", 0) == 0, c.harsh) << pages.front();
        EXPECT_TRUE(pages.back().ends_with("/$%"));
        EXPECT_EQ(save->saving, 1);  // the prompt opens after the last page only
        EXPECT_EQ(save->gonnasave, 0);
        // Removed so that the next case finds only its own save point.
        save->destroy();
    }
}

TEST_F(MessageTest, ASaveLineWithoutASavePointStays) {
    enter(qm::room_mines9);
    openMessage(15);
    step();
    cancel();
    confirm();
    ASSERT_TRUE(writer());
    // The page is left at the same halt as a question page, and with no save point the confirm
    // does not move it on.
    EXPECT_EQ(writer()->halt, 5);
}

TEST_F(MessageTest, AQuestionInASaveRoomNeverOpensTheSavePrompt) {
    enter(qm::room_mines9);
    auto* save = rt::instance_create<qm::obj_flowerbed_save>(0, 0);
    auto* seller = rt::instance_create<obj_sellitems>(0, 0);
    // The seller needs gold to offer; at 0 message 40 only says there is nothing to sell and asks
    // no question.
    seller->my_gold = 30;
    openMessage(40);
    step();
    cancel();
    ASSERT_EQ(writer()->halt, 5);
    confirm();  // the question waits for its cursor
    ASSERT_TRUE(writer());
    // The box is ended by hand before the check, so its removal is also shown not to start a save.
    writer()->destroy();
    EXPECT_EQ(save->saving, 0);
}

TEST_F(MessageTest, TheJuiceStandGivesThreeJuicesAway) {
    // flag[501] records that the greeting was heard, which cuts the five opening pages to three on
    // later visits. flag[500] holds the juices left and goes from 3 to 2, 1 and 0 over the three
    // yes answers, each juice taking the next free slot.
    std::vector<std::string> pages = talk(514);
    ASSERT_EQ(pages.size(), 6u);  // five pages, then the answer
    EXPECT_EQ(pages[4], qm::message_pages("juice.greeting")[4]);
    EXPECT_EQ(pages[5], "* 谢 谢 !^1&* 你 .../%");
    EXPECT_EQ(qm::global.flag[501], 1);
    EXPECT_EQ(qm::global.flag[500], 2);
    EXPECT_EQ(qm::global.item[0], 1);

    EXPECT_EQ(talk(514).size(), 4u);  // three pages, then the answer
    EXPECT_EQ(talk(514).size(), 4u);
    EXPECT_EQ(qm::global.flag[500], 0);
    EXPECT_EQ(qm::global.item[2], 1);
    pages = talk(514);
    EXPECT_EQ(pages, std::vector<std::string>{"* 反 正 ^1, 我 也 没 有 果 汁 了 .../%"});
    EXPECT_FALSE(rt::instance_exists<qm::par_choicer>());
}

TEST_F(MessageTest, AFullBagGetsNoJuiceButCountsIt) {
    // Skips the long greeting. The bag is full of another item, so any juice put into it would
    // show as a changed slot.
    qm::global.flag[501] = 1;
    fillBag(5);
    std::vector<std::string> pages = talk(514);
    EXPECT_EQ(pages.back(), "* 抱 歉 ,^1 你 的 背 包 已 经 满 了 。/%");
    EXPECT_EQ(qm::global.flag[500], 2);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(qm::global.item[i], 5);
}

TEST_F(MessageTest, SayingNoToAStandClosesTheBoxAtOnce) {
    qm::global.flag[501] = 1;
    talk(514, 1);
    EXPECT_FALSE(writer());
    // A refusal leaves the count at 3, unlike a yes with a full bag, which lowers it to 2.
    EXPECT_EQ(qm::global.flag[500], 3);
    EXPECT_EQ(qm::global.item[0], 0);
}

TEST_F(MessageTest, TheWaterStandSellsItsOneWater) {
    // All ten pages belong to the introduction: answering no adds no page. flag[503] then marks it
    // as heard, and flag[502] is the stock of one.
    EXPECT_EQ(talk(516, 1).size(), 10u);  // the introduction, answered no
    EXPECT_EQ(qm::global.flag[503], 1);
    EXPECT_EQ(qm::global.flag[502], 1);

    fillBag(5);
    std::vector<std::string> pages = talk(516);
    ASSERT_EQ(pages.size(), 3u);  // the two-page offer, then the answer
    EXPECT_EQ(pages[2], "* 抱 歉 ,^1 你 的 背 包 已 经 满 了 。/%");
    EXPECT_EQ(qm::global.flag[502], 1);  // still for sale

    // Frees only the last slot, so the water, item 6, has a single place to go. The sale then
    // brings the stock to 0, and the next visit gets the closing line.
    qm::global.item[7] = 0;
    pages = talk(516);
    EXPECT_EQ(pages.back(), "* 水 卡 在 玻 璃 杯 里 ,^1&  所 以 你 得 取 走 整 个 瓶 子 。/%");
    EXPECT_EQ(qm::global.item[7], 6);
    EXPECT_EQ(qm::global.flag[502], 0);
    EXPECT_EQ(talk(516), std::vector<std::string>{"* 快 快 快 回 来 吧 !/%"});
}

TEST_F(MessageTest, SellingEverything) {
    auto* seller = rt::instance_create<obj_sellitems>(0, 0);
    // The offer is taken from my_gold and not worked out from the bag: 45 is what the question
    // names, and 10 + 45 gives the 55 checked below.
    seller->my_gold = 45;
    qm::global.item[0] = 1;
    qm::global.item[1] = 5;
    qm::global.item[2] = 6;
    qm::global.gold = 10;
    std::vector<std::string> pages = talk(40);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], "* 卖 掉 所 有 物 品 ?^1 &* 你 将 会 获 得  45 G 。 &          是           否 \\C");
    EXPECT_EQ(pages[1], "* 你 已 经 得 到 45 G 。/%%");
    EXPECT_EQ(qm::global.gold, 55);
    EXPECT_EQ(qm::global.item[0], 0);
    EXPECT_EQ(qm::global.item[2], 0);
    EXPECT_EQ(seller->my_gold, 0);

    EXPECT_EQ(talk(40), std::vector<std::string>{"* 你 没 东 西 可 卖 了 。/%%"});
    // A new offer is needed because the sale set my_gold to 0. Answering no must leave the gold at
    // 55.
    seller->my_gold = 15;
    EXPECT_EQ(talk(40, 1).back(), "* 好 /%%");
    EXPECT_EQ(qm::global.gold, 55);
}

TEST_F(MessageTest, SellingAFullBagClearsOnlyTheBag) {
    auto* seller = rt::instance_create<obj_sellitems>(0, 0);
    seller->my_gold = 120;
    fillBag(2);
    // Entry 8 lies just past the eight bag slots, so a clearing loop that ran one step too far
    // would wipe this value.
    qm::global.item[8] = 999;  // the inventory's scratch entry
    talk(40);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(qm::global.item[i], 0);
    EXPECT_EQ(qm::global.item[8], 999);
}

TEST_F(MessageTest, OneAnswerOpensOrLeavesTheStorageBox) {
    auto* chest = rt::instance_create<obj_chest>(0, 0);
    // The chest is put back to "ON_0" before each answer, so the second result cannot be left over
    // from the first. One question settles it here, where the older box asks twice.
    for (auto [answer, state] : std::vector<std::pair<int, std::string>>{{0, "ON_1"}, {1, "OFF"}}) {
        chest->chest = "ON_0";
        std::vector<std::string> pages = talk(30, answer);
        EXPECT_EQ(pages.front(), "* Use the box?& &         Yes         No      \\C /");
        EXPECT_FALSE(writer());  // no further page
        EXPECT_EQ(chest->chest, state);
        EXPECT_EQ(qm::global.choice, answer);
    }
}

TEST_F(MessageTest, MessagesForAMissingObjectCloseTheBox) {
    for (double msc : {31.0, 32.0, 40.0, 41.0, 12.0}) {
        // If the message left the pages alone, this stale one would open and keep the box on
        // screen, so a closed box shows that the table replaced it.
        qm::global.msg[0] = "stale/%";
        openMessage(msc);
        step();
        EXPECT_FALSE(writer()) << msc;
    }
}

TEST_F(MessageTest, UnknownIdsAndZeroKeepTheCallersPages) {
    // 31.5 is not rounded to 31, which would close the box when there is no chest. Message 13
    // exists in the older table but not in this one.
    for (double msc : {0.0, 13.0, 31.5, 600.0}) {
        qm::global.msg[0] = "mine/%";
        qm::global.msg[1] = "%%%";
        openMessage(msc);
        EXPECT_EQ(writer()->mystring, std::vector<std::string>{"mine/%"}) << msc;
        writer()->destroy();
    }
}

TEST_F(MessageTest, NumbersInTextsHaveNoFraction) {
    qm::global.msg[0] = "* Ate it.";
    // The amount is stored as a number but must read "12" in the text, with no decimal part.
    qm::global.item[8] = 12;
    openMessage(11);
    EXPECT_EQ(writer()->mystring[0], "* Ate it.&* You recovered 12 HP!/*");
}

TEST_F(MessageTest, TestLinesAreReadSafely) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qm_dialogue_testlines_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // A file left by an earlier run with the same process id would hide the answer for a missing
    // file, which is tested first.
    std::filesystem::remove(dir / "testlines.txt");
    e.files = rt::Files(dir.string());

    EXPECT_EQ(talk(9999), std::vector<std::string>{"* testlines.txt ?/%"});

    {
        std::ofstream out(dir / "testlines.txt", std::ios::binary);
        out << "first\xff line/\r\n" << std::string(500, 'x') << "\n";
        // Together with the two lines above this makes 202 lines, well past the 98 pages that are
        // kept. The "%%%" then stands in msg[98], right behind the last page.
        for (int i = 0; i < 200; ++i) out << "line " << i << "/\n";
    }
    openMessage(9999);
    const auto& pages = writer()->mystring;
    ASSERT_EQ(pages.size(), 98u);
    // The invalid byte becomes U+FFFD and the carriage return of the Windows line end is dropped.
    // The 500-character line after it is cut to 200.
    EXPECT_EQ(pages[0], "first\uFFFD line/");
    EXPECT_EQ(qm::string_length(pages[1]), 200);
    EXPECT_EQ(qm::global.msg[98], "%%%");
    std::filesystem::remove_all(dir);
}

}  // namespace dialogue_test
