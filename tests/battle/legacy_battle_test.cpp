// The older battle pieces: the purple aim's zones, the timed random
// encounter's pool and limit, the older battles by number.
#include "battle/entry.h"
#include "battle/legacy_encounter.h"
#include "battle/legacy_fights.h"
#include "battle/legacy_purple.h"
#include "tests/battle/fixture.h"

namespace battle_test {

using qm::global;

// These tests check the older pieces partly by calling their functions directly and partly by
// letting their objects run for some frames. Damage bands, the encounter pool and the numbered
// battles are plain calls whose results are compared at once, while the aim and the encounter are
// created and stepped. Nearly all input and output passes through qm::global, so each test first
// sets the flags or fields it is about.
TEST_F(BattleTest, ThePurpleAimHitsHarderTheFurtherItGoes) {
    begin("Sadshroom");
    qm::obj_monster& m = *slot(1);
    m.def = 3;
    global.at = 2;
    struct Case { double x, low, high; };
    // Each band is a base range plus a bonus less the defence of 3. At x 300 that is 15 + 8 - 3 =
    // 20 up to 23 + 8 - 3 = 28. Only 248 to 391 counts as a hit, so the pixel on either side gives
    // 0.
    for (const Case c : {Case{247, 0, 0}, Case{248, 10 + 4 - 3, 20 + 4 - 3}, Case{300, 15 + 8 - 3, 23 + 8 - 3},
                         Case{382, 20 + 12 - 3, 28 + 12 - 3}, Case{391, 26 + 20 - 3, 32 + 20 - 3}, Case{392, 0, 0}}) {
        SCOPED_TRACE(c.x);
        // The damage varies within its band, so one call would prove little.
        for (int i = 0; i < 20; ++i) {
            const double d = qm::purple_damage(c.x, m);
            EXPECT_GE(d, c.low);
            EXPECT_LE(d, c.high);
        }
    }
    // Once spared is set the hit follows the monster's full HP, within 5, and no longer the band
    // of 20 to 28 for the same x.
    m.spared = 1;
    const double d = qm::purple_damage(300, m);
    EXPECT_GE(d, m.hpm - 5);
    EXPECT_LE(d, m.hpm + 5);
}

TEST_F(BattleTest, ThePurpleAimSpeedsUpAndMissesPastTheBar) {
    begin("Sadshroom");
    const double hp = slot(1)->hp;
    rt::instance_create<qm::obj_attackbar_purple>(320, 320);
    auto* aim = rt::instance_create<qm::obj_aim_purple>(240, 320);
    step();
    const double first = aim->hspeed();
    step(3);
    // Speed grows by 0.45 a frame, 1.35 over three, yet x is kept on whole pixels.
    EXPECT_NEAR(aim->hspeed(), first + 3 * 0.45, 1e-9);
    EXPECT_EQ(aim->x, std::round(aim->x));
    // No key is pressed, so the aim runs off the bar by itself and the attack starts with damage
    // 0.
    stepUntil([&] { return rt::instance_exists<qm::obj_attack_purple>(); }, 120);
    EXPECT_EQ(aim->dmg, 0);
    stepUntil([] { return rt::instance_exists<qm::obj_dmg>(); }, 120);
    EXPECT_EQ(rt::instance_first<qm::obj_dmg>()->dmg, "MISS");
    EXPECT_EQ(slot(1)->hp, hp);
}

TEST_F(BattleTest, TheRandomEncountersPoolGrowsWithItsFlagsInOrder) {
    struct Case { std::vector<int> flags; std::vector<std::string> keys; };
    // 451 and 452 give nothing without 450. Adding 453 to the fourth case appends Gakinu and Bug
    // behind Lemon.
    for (const Case& c : {Case{{}, {}}, Case{{450}, {"Hat"}}, Case{{451, 452}, {}},
                          Case{{450, 451}, {"Hat", "Worm", "Hat and Worm"}},
                          Case{{450, 451, 452, 454}, {"Hat", "Worm", "Hat and Worm", "Lemon"}},
                          Case{{450, 451, 452, 453, 454}, {"Hat", "Worm", "Hat and Worm", "Lemon", "Gakinu", "Bug"}}}) {
        // Flags set by the case before would otherwise stay on.
        for (int f = 450; f <= 454; ++f) global.flag[f] = 0;
        for (int f : c.flags) global.flag[f] = 1;
        EXPECT_EQ(qm::enc_random::pool(), c.keys);
    }
}

TEST_F(BattleTest, TheRandomEncounterWaitsItsLimitAndOnlyForAFreePlayer) {
    begin("Sadshroom");
    global.kills = 2;
    global.move = 0;
    // This puts Hat in the pool, so an absent warning is not down to an empty pool.
    global.flag[450] = 1;
    auto* enc = rt::instance_create<qm::enc_random>(0, 0);
    EXPECT_TRUE(enc->limit == 300 || enc->limit == 340 || enc->limit == 360) << enc->limit;
    // A limit of 5 spares the test the wait of 300 frames or more.
    enc->limit = 5;
    step(5);
    EXPECT_EQ(enc->counter, 5);
    EXPECT_GT(enc->limit, 5);  // not free: a new limit, still counting
    EXPECT_EQ(enc->counting, 1);
    EXPECT_FALSE(rt::instance_exists<qm::obj_battlewarning>());
}

TEST(LegacyFights, TheOlderBattlesByNumber) {
    qm::scr_prepare_fight_old(1);
    EXPECT_EQ(global.monstername[0], "Bramkin");
    EXPECT_EQ(global.monsterhp[0], 999);
    EXPECT_EQ(global.monsterdef[0], 20);
    EXPECT_EQ(global.battle, 1);
    global.battlename = "";
    qm::scr_prepare_fight(0);
    EXPECT_EQ(global.monstername[0], "Testmon");
    EXPECT_EQ(global.monstermaxhp[0], 0);
    EXPECT_EQ(global.battle, 0);
    // Here number 1 only names the battle; monstername still holds what number 0 wrote.
    qm::scr_prepare_fight(1);
    EXPECT_EQ(global.battlename, "Bramkin Teach");
    EXPECT_EQ(global.monstername[0], "Testmon");
}

}  // namespace battle_test
