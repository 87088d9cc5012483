// The older shell scripts: the older new game, its helpers, the older item
// use and the old single save's summary.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/room_table.h"
#include "shell/gamestart.h"
#include "shell/items.h"
#include "shell/legacy_gamestart.h"
#include "shell/legacy_helpers.h"
#include "shell/legacy_items.h"
#include "shell/legacy_oldsave.h"
#include "tests/shell/fixture.h"

using namespace qm;

namespace {

// Calls the older scripts directly on the global state and compares what they leave in it. The
// fixture enters a room and starts a new game, so a test changes only the values it cares about;
// carry() then fills the inventory and items() reads it back. Item use takes a slot and an item id
// together, and the tests follow how slots close up, swap or stay put. The old save's helpers are
// tested through files in the temporary save folder.
class Legacy : public shell_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        start(room_mines1);
        SCR_GAMESTART();
    }
    // Writes nine entries, one more than items() reads, with 0 past the end of the list: carry({7,
    // 3}) gives 7, 3 and seven zeros. This clears whatever an earlier fill left behind.
    void carry(std::vector<double> ids) {
        for (long i = 0; i < 9; ++i) global.item[i] = size_t(i) < ids.size() ? ids[size_t(i)] : 0;
        scr_itemname();
    }
    std::vector<double> items() const {
        std::vector<double> out;
        for (long i = 0; i < 8; ++i) out.push_back(global.item[i]);
        return out;
    }
};

}  // namespace

TEST_F(Legacy, TheOlderNewGameFreezesThePlayerWithItsOwnFewValues) {
    // The values are first set to something else, so the checks below show that the script resets
    // them rather than finding them right already.
    global.move = 1;
    global.lv = 7;
    global.typer = 2;
    legacy_global.msg[999] = "x";
    legacy_global.areapop[999] = 4;
    SCR_GAMESTART_old();
    EXPECT_EQ(global.move, 0);
    EXPECT_EQ(global.lv, 1);
    EXPECT_EQ(global.xp, 0);
    EXPECT_EQ(global.hp, 20);
    EXPECT_EQ(global.typer, 5);
    EXPECT_EQ(legacy_global.name, "");
    EXPECT_EQ(legacy_global.hpm, 20);
    EXPECT_EQ(legacy_global.atk, 2);
    EXPECT_EQ(legacy_global.def, 1);
    EXPECT_EQ(legacy_global.weapon, "Stick");
    EXPECT_EQ(legacy_global.armor, "Bandage");
    EXPECT_EQ(legacy_global.msg[999], "%%%");
    EXPECT_EQ(legacy_global.areapop[999], 0);
    EXPECT_GE(global.f, 0);  // the walking sprites
}

TEST(LegacyHelpers, SpecAddNeverStepsPastTheTarget) {
    struct Case { double value, target, step, want; };
    // 9 + 3 would be 12 and stops at 10; 2 - 3 would be -1 and stops at 0. In the last case the
    // step points away from the target, and the value stays at 3.
    for (const Case c : {Case{0, 10, 3, 3}, Case{9, 10, 3, 10}, Case{10, 0, -3, 7}, Case{2, 0, -3, 0},
                         Case{5, 5, 2, 5}, Case{3, 10, -2, 3}}) {
        SCOPED_TRACE(testing::Message() << c.value << " -> " << c.target << " by " << c.step);
        EXPECT_EQ(spec_add(c.value, c.target, c.step), c.want);
    }
    EXPECT_EQ(color_assigned(2, 2, rt::c_red, rt::c_white), rt::c_red);
    EXPECT_EQ(color_assigned(2, 3, rt::c_red, rt::c_white), rt::c_white);
}

TEST_F(Legacy, RandomRangerTakesItsEndsInEitherOrder) {
    for (int i = 0; i < 50; ++i) {
        const double a = random_ranger(4, -2), b = random_ranger(-2, 4);
        EXPECT_TRUE(a >= -2 && a <= 4) << a;
        EXPECT_TRUE(b >= -2 && b <= 4) << b;
    }
}

TEST_F(Legacy, FoodHealsAndIsEatenThePanIsKeptAndEquipmentSwaps) {
    global.maxhp = 40;
    global.hp = 10;
    carry({7, 3, 12, 13});
    global.armor = 4;
    global.weapon = 3;
    // 10 + 12 = 22 HP. The eaten item leaves slot 0 and the later ones move down, which is why the
    // next calls find 3 in slot 0 and 12 in slot 1.
    scr_itemuseb(0, 7);  // the Spider Donut heals 12
    EXPECT_EQ(global.hp, 22);
    EXPECT_EQ(items(), (std::vector<double>{3, 12, 13, 0, 0, 0, 0, 0}));
    EXPECT_EQ(global.msc, 11);  // the healing line follows
    scr_itemuseb(0, 3);
    EXPECT_EQ(items()[0], 3);
    scr_itemuseb(1, 12);
    EXPECT_EQ(global.armor, 12);
    EXPECT_EQ(global.adef, 3);
    EXPECT_EQ(items()[1], 4);  // the bandage that was worn
    // Equipment swaps in place: slot 2 receives the weapon 3 that was held, and no other slot
    // moves.
    scr_itemuse(2, 13);
    EXPECT_EQ(global.weapon, 13);
    EXPECT_EQ(global.wstrength, 3);
    EXPECT_EQ(items()[2], 3);
    EXPECT_EQ(scr_itemcheck(4), 1);
    EXPECT_EQ(scr_itemcheck(7), 0);
}

TEST_F(Legacy, TheOverworldUseOfFourFoodsOnlyRemarks) {
    global.hp = 5;
    carry({1, 2, 5, 6});
    // Nothing is eaten, so the slots do not shift and the loop's slot numbers stay right.
    for (double slot : {0, 1, 2, 3}) scr_itemuse(slot, global.item[long(slot)]);
    EXPECT_EQ(items(), (std::vector<double>{1, 2, 5, 6, 0, 0, 0, 0}));
    EXPECT_EQ(global.hp, 5);
}

TEST_F(Legacy, ItemUseStaysInsideTheEightSlotsAndIgnoresUnknownIds) {
    carry({7, 7, 7, 7, 7, 7, 7, 7});
    // Entry 8 lies just past the eight slots; 55 marks it so that a write or a shift running over
    // the end would show.
    global.item[8] = 55;
    global.hp = 3;
    global.msc = 42;
    struct Case { double slot, id; };
    // The first four have a bad slot: past the end, negative, far out, and a fraction. The last
    // four have the good slot 0 but an id with no item behind it.
    for (const Case c : {Case{8, 7}, Case{-1, 7}, Case{99, 12}, Case{2.5, 7}, Case{0, 0}, Case{0, 14},
                         Case{0, 200}, Case{0, -3}}) {
        SCOPED_TRACE(testing::Message() << c.slot << " " << c.id);
        scr_itemuseb(c.slot, c.id);
        scr_itemuse(c.slot, c.id);
        if (c.id == 7 || c.id == 12) scr_armoreq(c.slot, 12);  // only bad slots here
        EXPECT_EQ(items(), std::vector<double>(8, 7));
        EXPECT_EQ(global.item[8], 55);
        EXPECT_EQ(global.hp, 3);
        EXPECT_EQ(global.msc, 42);
    }
}

TEST_F(Legacy, TheOldSummaryShowsItsDefaultsWhenMissingShortOrGarbled) {
    EXPECT_EQ(old_save_string("Name", "ERROR"), "ERROR");
    EXPECT_EQ(old_save_real("Time", 0), 0);
    for (const char* text : {"", "[General]\nName=", "[General]\nTime=abc\nLove=\x01\x02\n\xff\xfe garbled",
                             "\x89PNG\r\n\x1a\n\0\0", "[General\nTime=9e999"}) {
        SCOPED_TRACE(text);
        saves.write(kOldSaveSummary, text);
        EXPECT_EQ(old_save_real("Time", 0), 0);
        // The fallback -1 differs from the 0 used for Time, so it shows that the caller's default
        // comes back and not a fixed zero.
        EXPECT_EQ(old_save_real("Love", -1), -1);
    }
    saves.write(kOldSaveSummary, "[General]\nName=Frisk\nLove=3\nTime=3690\n");
    EXPECT_EQ(old_save_string("Name", "空白"), "Frisk");
    EXPECT_EQ(old_save_real("Love", 0), 3);
    // 3690 frames are two minutes of 1800 and 90 more; at 30 frames a second that is 3 seconds.
    EXPECT_EQ(old_save_clock(old_save_real("Time", 0)), "2:03");
}

TEST(LegacyClock, TheOldTimeCountsFramesAt1800AMinute) {
    struct Case { double frames; const char* shown; };
    // Seconds are rounded, and a result of 60 shows as 00 without raising the minute: 1785 frames
    // are 59.5 seconds and give "0:00", while 1784 are about 59.47 and give "0:59".
    for (const Case c : {Case{0, "0:00"}, Case{1800, "1:00"}, Case{1799, "0:00"}, Case{1785, "0:00"},
                         Case{1784, "0:59"}, Case{1830, "1:01"}, Case{2700, "1:30"}, Case{-5, "0:00"}}) {
        SCOPED_TRACE(c.frames);
        EXPECT_EQ(old_save_clock(c.frames), c.shown);
    }
}

TEST_F(Legacy, ResetDeletesOnlyTheOldSavesFiles) {
    for (const char* f : {"file00", "file09", "quillmoor green.ini", "file01", "game0.ini"}) saves.write(f, "x");
    EXPECT_TRUE(reset_old_save());
    for (const char* f : {"file00", "file09", "quillmoor green.ini"}) EXPECT_FALSE(saves.exists(f)) << f;
    for (const char* f : {"file01", "game0.ini"}) EXPECT_TRUE(saves.exists(f)) << f;
    EXPECT_TRUE(reset_old_save());  // nothing left to delete is no failure
}
