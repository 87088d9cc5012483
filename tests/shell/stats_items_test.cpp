// Levels, items and med kits: the tables and the scripts over them.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/room_table.h"
#include "shell/gamestart.h"
#include "shell/items.h"
#include "shell/medkits.h"
#include "shell/stats.h"
#include "tests/shell/fixture.h"

using namespace qm;

namespace {

// Puts each test in room_area1 with the values SCR_GAMESTART gives: level 1 and an empty item
// list, which the slot numbers below rely on.
class Stats : public shell_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        start(room_area1);
        SCR_GAMESTART();
    }
    // Adds one for each sound instance whose resource is named snd_levelup, the comparison
    // counting as 0 or 1.
    int levelUpSounds() const {
        int n = 0;
        for (const rt::SoundInstance& s : e.audio.instances())
            n += e.sounds.get(s.sound).name == "snd_levelup";
        return n;
    }
};

// Copies only the eight carried slots. Entry 8 of the same array is left out, since scr_recoitem
// writes its result there.
std::vector<double> inventory() { return {global.item.begin(), global.item.begin() + kSlots}; }

}  // namespace

TEST_F(Stats, LevelFollowsTheThresholds) {
    struct Case {
        double xp, lv, maxhp, at, xpAfter;
    };
    // Rows sit on both sides of a threshold: 1199 stays at level 9, 1200 gives level 10. The
    // maximum HP is 16 + 4 * level, so level 10 has 56, and AT is level - 1. Experience past 99999
    // is cut back to it.
    const std::vector<Case> cases = {
        {9, 1, 20, 0, 9},        {10, 2, 24, 1, 10},      {29, 2, 24, 1, 29},    {70, 4, 32, 3, 70},
        {1199, 9, 52, 8, 1199},  {1200, 10, 56, 9, 1200}, {50000, 19, 92, 18, 50000},
        {99999, 20, 96, 19, 99999}, {100000, 20, 96, 19, 99999},
    };
    for (const Case& c : cases) {
        // Without this reset the level and maximum of the previous row would carry into the next
        // one.
        SCR_GAMESTART();
        global.hp = 5;
        global.xp = c.xp;
        scr_levelup();
        EXPECT_EQ(global.lv, c.lv) << c.xp;
        EXPECT_EQ(global.maxhp, c.maxhp) << c.xp;
        EXPECT_EQ(global.maxen, c.maxhp) << c.xp;
        EXPECT_EQ(global.at, c.at) << c.xp;
        EXPECT_EQ(global.df, c.at) << c.xp;
        EXPECT_EQ(global.xp, c.xpAfter) << c.xp;
        // The row with 9 xp gains nothing, so its HP must still be the 5 set above.
        EXPECT_EQ(global.hp, c.lv > 1 ? c.maxhp : 5) << "HP refilled only by a level gained, xp " << c.xp;
    }
}

// 70 xp goes from level 1 to 4 in one call, so three levels must share a single sound.
TEST_F(Stats, SeveralLevelsInOneFramePlayOneSound) {
    global.xp = 70;
    scr_levelup();
    EXPECT_EQ(global.lv, 4);
    EXPECT_EQ(levelUpSounds(), 1);
    scr_levelup();  // nothing more to gain
    EXPECT_EQ(global.maxhp, 32);
}

TEST_F(Stats, HealingStopsAtTheMaximum) {
    struct Case {
        double hp, amount, hpAfter, maxedout, scratch;
    };
    // 15 + 10 overshoots 20, so HP is capped, the result is 1 and the scratch entry gets 9999. 10
    // + 10 lands exactly on 20, which counts as an ordinary heal: result 0, scratch 10.
    const std::vector<Case> cases = {{15, 10, 20, 1, 9999}, {5, 10, 15, 0, 10}, {10, 10, 20, 0, 10}};
    for (const Case& c : cases) {
        global.hp = c.hp;
        EXPECT_EQ(scr_recover(c.amount), c.maxedout) << c.hp;
        EXPECT_EQ(global.hp, c.hpAfter) << c.hp;
        // scr_recover has already changed HP, so the row's start value is set again for
        // scr_recoitem.
        global.hp = c.hp;
        scr_recoitem(c.amount);
        EXPECT_EQ(global.item[8], c.scratch) << c.hp;
    }
}

TEST_F(Stats, AddingAndRemovingItemsKeepsTheListWithoutGaps) {
    // scr_itemget returns 0 when it found a free slot and 1 when the list is full.
    for (double id : {1, 5, 6, 7}) EXPECT_EQ(scr_itemget(id), 0);
    EXPECT_EQ(inventory(), (std::vector<double>{1, 5, 6, 7, 0, 0, 0, 0}));
    EXPECT_EQ(global.itemname[2], "【水】");
    EXPECT_EQ(global.itemname[4], " ");
    // Takes out slot 2, moves the later items down one and puts the second argument, here 0, in
    // the last slot. The names must move along with the ids.
    scr_itemshift(2, 0);
    EXPECT_EQ(inventory(), (std::vector<double>{1, 5, 7, 0, 0, 0, 0, 0}));
    EXPECT_EQ(global.itemname[2], "银币");
    EXPECT_EQ(global.itemnameb[2], "蜘蛛甜甜圈");

    // Three items are left, so these five fill all eight slots.
    for (double id : {2, 3, 4, 9, 10}) scr_itemget(id);
    const std::vector<double> full = inventory();
    EXPECT_EQ(scr_itemget(11), 1) << "a full inventory has no room";
    EXPECT_EQ(inventory(), full);
    scr_itemshift(7, 0);
    EXPECT_EQ(global.item[7], 0);
    // Item 12 takes the slot just freed, so the list is full again before the shift with a filler.
    scr_itemget(12);
    scr_itemshift(7, 13);
    EXPECT_EQ(global.item[7], 13) << "the filler goes into the last slot";
}

TEST_F(Stats, TheBoxNamesSomeItemsOtherwise) {
    // One id can have a different name in each place: 6 differs in all three, 13 is the same
    // everywhere.
    const std::vector<std::tuple<double, std::string, std::string, std::string>> cases = {
        {0, " ", " ", "空"},           {6, "【水】", "水", "南瓜戒指"}, {7, "银币", "蜘蛛甜甜圈", "蜘蛛甜甜圈"},
        {8, "金币", "忍者洋葱", "忍者洋葱"}, {12, "棉花糖", "褪色缎带", "褪色缎带"}, {13, "玩具刀", "玩具刀", "玩具刀"},
    };
    for (const auto& [id, inv, box, shop] : cases) {
        EXPECT_EQ(inventory_item_name(id), inv);
        EXPECT_EQ(box_item_name(id), box);
        EXPECT_EQ(shop_item_name(id), shop);
    }
    // 14 is past the last item: the inventory lookup gives null, while the battle lookup gives an
    // empty string.
    EXPECT_EQ(inventory_item_name(14), nullptr);
    EXPECT_EQ(battle_item_name(14), "");

    scr_ch_itemget(7);
    EXPECT_EQ(global.ch_itemname[0], "蜘蛛甜甜圈");
    scr_ch_itemshift(0, 0);
    EXPECT_EQ(global.ch_item[0], 0);

    // A local struct is enough for scr_itemnames, which needs just the item and itemname members;
    // it fills a name for each of the four ids.
    struct Keeper {
        GArray<double, 4> item;
        GArray<std::string, 4> itemname;
    } keeper;
    keeper.item = {{8, 9, 10, 11}};
    scr_itemnames(keeper);
    EXPECT_EQ(keeper.itemname[0], "忍者洋葱");
    EXPECT_EQ(keeper.itemname[3], "奶油糖果派");
}

TEST_F(Stats, DescribingTheGoldCoinPaysOnceAndUsesUpOneCoin) {
    // Two coins, in slots 1 and 3, so that one can be used up while the other stays.
    for (double id : {1, 8, 5, 8}) scr_itemget(id);
    global.msg.fill("old");
    scr_itemdesc(8);
    EXPECT_EQ(global.gold, 30);
    // The first coin found goes and the later items close up: 1, 8, 5, 8 becomes 1, 5, 8.
    EXPECT_EQ(inventory(), (std::vector<double>{1, 5, 8, 0, 0, 0, 0, 0}));
    EXPECT_EQ(global.msg[2], "\\Y* 你 得 到 了 30 GOLD。^1&* 你 【 失 去 】 了 一 枚 金 币 。/*");
    EXPECT_EQ(global.msg[3], "old") << "pages after the last keep their content";
    scr_itemdesc(8);
    EXPECT_EQ(global.gold, 60);
    EXPECT_EQ(inventory(), (std::vector<double>{1, 5, 0, 0, 0, 0, 0, 0}));

    scr_itemdesc(3);
    EXPECT_EQ(global.msg[0], "* \",树 枝\", - 武 器  AT 0&* 小 树 叉 吐 不 出 橡 芽 。/*");
    global.msg[0] = "kept";
    // An id without a description leaves the message as it was.
    scr_itemdesc(14);
    EXPECT_EQ(global.msg[0], "kept");
    EXPECT_EQ(global.gold, 60);
}

TEST_F(Stats, AMedKitHealsSaysItsLineAndSoundsTwice) {
    global.maxhp = 36;
    global.hp = 30;
    global.boxcount[2] = 2;
    global.msg[1] = "next";
    scr_packuse(2);
    // 30 + 40 would be 70, so HP stops at the maximum of 36, though the line still names the full
    // 40.
    EXPECT_EQ(global.hp, 36);
    EXPECT_EQ(global.boxcount[2], 1);
    EXPECT_EQ(global.msg[0], "* 你 使 用 了 中 号 医 药 箱 ,&  回 复 了 40 HP 。");
    EXPECT_EQ(global.msg[1], "next");

    auto started = [&](const std::string& name) {
        for (const rt::SoundInstance& s : e.audio.instances())
            if (e.sounds.get(s.sound).name == name) return true;
        return false;
    };
    EXPECT_TRUE(started("snd_swallow"));
    // The second sound starts on the tenth frame after use, not the ninth, and the object that
    // times it is gone by then.
    step(9);
    EXPECT_FALSE(started("snd_power"));
    step(1);
    EXPECT_TRUE(started("snd_power"));
    EXPECT_FALSE(rt::instance_exists<obj_foodsound>());

    const std::vector<std::pair<double, std::string>> kits = {
        {0, "迷你医药箱"}, {4, "特大号医药箱"}, {5, "究极医药箱"}};
    for (const auto& [kind, name] : kits) EXPECT_EQ(med_kit(kind)->name, name);
    EXPECT_EQ(med_kit(5)->price, 150);
    EXPECT_EQ(std::string(med_kit(5)->line), "* 你 使 用 了 巨 型 医 药 箱 ,&  回 复 了 100 HP 。");
    // Kinds run from 0 to 5; the next one gives null.
    EXPECT_EQ(med_kit(6), nullptr);
}
