// The player's attack: where Z is pressed on the bar, the damage by level
// and defence, and the slash, shake and hit result that follow.
#include "battle/attack_bar.h"
#include "tests/battle/fixture.h"

namespace battle_test {

class AttackTest : public BattleTest {
protected:
    // FIGHT on slot 1 with Z pressed when the aim's x is `at` (never when
    // `at` is negative); returns the damage number once the slash has ended.
    qm::obj_dmg* fightAt(double at) {
        heart().menuselect[0] = 0;
        press(kZ);
        press(kZ);
        qm::obj_aim* aim = rt::instance_first<qm::obj_aim>();
        if (at >= 0) {
            stepUntil([&] { return aim->x >= at; }, 80);
            press(kZ);
        }
        stepUntil([] { return rt::instance_exists<qm::obj_dmg>(); }, 120);
        return rt::instance_first<qm::obj_dmg>();
    }
};

TEST_F(AttackTest, DamageByLevelDefenceAndWhereZIsPressed) {
    struct Case {
        std::string key;
        double area, lv, at;
        double low, high;  // the rounded damage lies in [low, high]
        bool spared = false;
    };
    const std::vector<Case> cases = {
        {"小毛茸", 0, 1, 320, 28, 28},      // a hit that kills deals the most: 28 x 0.997
        {"小毛茸", 0, 2, 300, 31, 31},      // each level adds 3
        {"Sadshroom", 0, 1, 300, 20, 28},   // a roll of 20 to 28 x 0.995
        {"Sadshroom", 0, 5, 350, 40, 40},   // 39.8 finishes it: the most
        {"库铂", 0, 1, 340, 20, 27},        // DF 20: 0.98 of the roll
        {"比利特雷弗", 1, 1, 320, 0, 0},    // DF 999 always misses
        {"小毛茸", 0, 1, 290, 0, 0},        // just before the zone
        {"小毛茸", 0, 1, 360, 0, 0},        // just after it
        {"小毛茸", 0, 1, 120, 0, 0},        // early, on the bar
        {"小毛茸", 0, 1, -1, 0, 0},         // never: the aim runs over the bar
        {"Sadshroom", 0, 1, 310, 35, 35, true},  // a spareable monster loses all its HP
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " LV " + std::to_string(int(c.lv)) + " at " + std::to_string(int(c.at)));
        begin(c.key, c.area);
        qm::global.lv = c.lv;
        double before = slot(1)->hp;
        if (c.spared) slot(1)->spared = 1;
        qm::obj_dmg* d = fightAt(c.at);
        ASSERT_NE(d, nullptr);
        EXPECT_GE(d->amount, c.low);
        EXPECT_LE(d->amount, c.high);
        EXPECT_EQ(d->dmg, c.high == 0 ? "MISS" : std::to_string(int(d->amount)));
        EXPECT_EQ(slot(1)->hp, before - d->amount);
    }
}

TEST_F(AttackTest, AMissStillShakesTheMonsterAndLetsItSpeak) {
    begin("小毛茸");
    qm::obj_dmg* d = fightAt(200);
    ASSERT_NE(d, nullptr);
    qm::obj_monster& m = *slot(1);
    const double home = m.xx;
    // The shake: -5, +4, -3, +2, -1, five frames each; then the hit result
    // 41 frames after the hurt pose.
    std::vector<double> offsets;
    for (int f = 1; f <= 40; ++f) {
        step();
        if (f % 5 == 1) offsets.push_back(m.x - home);
        ASSERT_EQ(ctl().stage, 8) << "frame " << f;
    }
    EXPECT_EQ(offsets, (std::vector<double>{-5, 4, -3, 2, -1, -1, -1, -1}));
    step();
    EXPECT_EQ(ctl().stage, 7);
    EXPECT_FALSE(rt::instance_exists<qm::obj_aim>());
    EXPECT_FALSE(rt::instance_exists<qm::obj_dmg>());
    EXPECT_EQ(rt::instance_first<qm::obj_attackbar>()->fade, "out");
    EXPECT_TRUE(m.picture()->visible);
    EXPECT_FALSE(m.visible);
    ASSERT_EQ(writers().size(), 1u);
    EXPECT_EQ(writers()[0]->index, 1);
    EXPECT_EQ(firstPage(), m.msg_plain[1]);
}

TEST_F(AttackTest, TheBarFadesInOverElevenFrames) {
    begin("小毛茸");
    press(kZ);
    press(kZ);
    qm::obj_attackbar* bar = rt::instance_first<qm::obj_attackbar>();
    step(10);
    EXPECT_GT(bar->image_alpha, 0.99);
    EXPECT_LT(bar->image_alpha, 1);
    step();
    EXPECT_EQ(bar->image_alpha, 1);
    EXPECT_EQ(bar->image_xscale, 1);
    EXPECT_EQ(bar->fade, "");
}

TEST_F(AttackTest, TheHealthBarOfAKilledMonsterIsEmptyNotNegative) {
    begin("小毛茸");
    qm::obj_dmg* d = fightAt(320);
    ASSERT_NE(d, nullptr);
    EXPECT_LT(d->hpn, 0);
    step(30);
    // The green fill is drawn from the bar's left edge only while HP is left.
    const rt::Color green = 65280;
    double widest = -1;
    for (const rt::DrawCommand& c : e.draw.commands)
        if (auto* r = std::get_if<rt::DrawRect>(&c.op); r && r->color == green && !r->outline)
            widest = std::max(widest, r->x2 - r->x1);
    EXPECT_EQ(widest, -1);
}

}  // namespace battle_test
