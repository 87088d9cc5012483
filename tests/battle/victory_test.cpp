// The end of a fight: a kill with its rewards and victory text, a spare
// after the ACT that allows it, the bosses' flags, and the way back.
#include "battle/attack_bar.h"
#include "battle/dust.h"
#include "core/room_table.h"
#include "core/strings.h"
#include "tests/battle/fixture.h"

namespace battle_test {

namespace vk = rt::vk;

// Plays battles to their end through key presses and checks what is paid, which flags change and
// where the player returns. The helpers start from the button row: perfectHit() runs FIGHT until
// the blow is settled, act() stops at the ACT's text, and spare() confirms mercy. When a test
// needs several actions, turnEnd() and one step bring the button row back without playing the
// monsters' attack. Stage 9 marks a finished fight, and stage 7 one that goes on with a monster
// speaking.
class EndTest : public BattleTest {
protected:
    // FIGHT on the chosen target with a perfect press; runs to the hit result.
    void perfectHit(int target = 1) {
        heart().menuselect[0] = 0;
        press(kZ);
        // Counts on the list opening at its first entry, so slot n takes n - 1 presses: target 2
        // needs one.
        for (int n = 1; n < target; ++n) press(vk::down);
        press(kZ);
        qm::obj_aim* aim = rt::instance_first<qm::obj_aim>();
        // The wait ends on the first frame with the aim at x 320 or beyond, where the press counts
        // as perfect; 80 frames is the limit.
        stepUntil([&] { return aim->x >= 320; }, 80);
        press(kZ);
        stepUntil([&] { return ctl().stage != 8; }, 120);
    }
    // Options count from 1 and are reached with right presses alone, so option 5 takes four. Stage
    // 2 is the option list, stage 5 the text that follows. A failed ASSERT leaves only this
    // helper, and the calling test runs on.
    void act(int option, int target = 1) {
        heart().menuselect[0] = 1;
        press(kZ);
        for (int n = 1; n < target; ++n) press(vk::down);
        press(kZ);
        ASSERT_EQ(ctl().stage, 2);
        for (int k = 1; k < option; ++k) press(vk::right);
        press(kZ);
        ASSERT_EQ(ctl().stage, 5);
    }
    // The entry is set between the two presses: the first opens the mercy menu, the second
    // confirms. Nothing is asserted here, because on the killing route the same presses must spare
    // nobody.
    void spare() {
        heart().menuselect[0] = 3;
        press(kZ);
        heart().menuselect[4] = 1;
        press(kZ);
    }
};

TEST_F(EndTest, AKillPaysGoldAndExpAndTheVictoryTextLeads) {
    begin("小毛茸");
    // Read before the hit, since the kill empties the slot and slot(1) is null afterwards.
    const double gold = slot(1)->my_gold, exp = slot(1)->my_exp;
    // A start of 10 shows that the reward is added to the purse and does not replace it.
    qm::global.gold = 10;
    perfectHit();
    EXPECT_EQ(ctl().stage, 9);
    EXPECT_EQ(slot(1), nullptr);
    EXPECT_EQ(qm::global.kills, 1);
    EXPECT_EQ(qm::global.gold, 10 + gold);
    EXPECT_EQ(qm::global.xp, exp);
    EXPECT_EQ(firstPage(), "* 你 获 胜 了 ^2!&* 你 获 得 了  " + qm::string_num(gold) + " GOLD 和 " +
                               qm::string_num(exp) + " EXP 。");
    EXPECT_TRUE(rt::instance_exists<qm::obj_vaporizer>());
    EXPECT_FALSE(rt::audio_is_playing(rt::sound_find("mus_battle")));
    press(kZ);  // before the text is typed: nothing
    step();
    EXPECT_FALSE(e.roomChangePending());
    waitForText();
    press(kZ);
    // The return must take time: more than 10 frames after the press, and 40 at most.
    const int frames = stepUntil([&] { return e.room() == qm::room_mines1; }, 40);
    EXPECT_GT(frames, 10);
    EXPECT_EQ(qm::global.nextpos, "Battle");
    EXPECT_EQ(qm::global.battlename, "");
    EXPECT_EQ(qm::global.move, 1);
    auto ends = events("battle");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1]["key"], "小毛茸");
    EXPECT_EQ(ends[1]["outcome"], "won");
}

TEST_F(EndTest, AnActMakesTheNotepadSpareableThenMercySparesIt) {
    begin("笔记本");
    qm::obj_monster* m = slot(1);
    const double gold = m->my_gold;
    act(5);
    EXPECT_EQ(m->spared, 1);
    waitForText();
    confirmUntilStage(8);  // the monster speaks, then attacks
    // The attack runs out by itself here, which shows that spared lasts through a whole turn.
    stepUntil([&] { return ctl().stage == 0; }, 400);
    heart().menuselect[0] = 0;
    press(kZ);
    bool yellow = false;  // the spareable name shows yellow
    for (const rt::DrawCommand& c : e.draw.commands)
        if (auto* t = std::get_if<rt::DrawText>(&c.op); t && t->text == "    * 笔记本") yellow = t->color == rt::c_yellow;
    EXPECT_TRUE(yellow);
    // Backs out of the target list, opened only to look at the name, because spare() starts from
    // the button row.
    press(kX);
    spare();
    EXPECT_EQ(ctl().stage, 9);
    EXPECT_EQ(qm::global.flag[507], 1);
    // A spare pays the monster's full gold but no EXP, and does not count as a kill.
    EXPECT_EQ(qm::global.kills, 0);
    EXPECT_EQ(qm::global.gold, gold);
    EXPECT_EQ(qm::global.xp, 0);
    EXPECT_TRUE(rt::instance_exists<qm::obj_spared>());
    EXPECT_EQ(rt::instance_first<qm::obj_spared>()->image_alpha, 0.2);
    EXPECT_NE(firstPage().find(" 0 EXP"), std::string::npos);
}

TEST_F(EndTest, EveryMonsterThatCanBeSparedHasAnActThatSparesIt) {
    // The ACTs (option, times) that make each monster spareable, by key.
    struct Case {
        std::string key;
        double area;
        std::vector<int> acts;
    };
    const std::vector<Case> cases = {
        {"小毛茸", 0, {2}},           {"Sadshroom", 0, {2, 2}},     {"小刺头", 0, {2, 2}},
        {"笔记本", 0, {5}},           {"街机怪", 0, {2, 2}},        {"吹风兵", 0, {4}},
        {"爆弹王", 0, {2}},           {"丝枷特", 0, {2, 2}},        {"库铂", 0, {2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {"冰淇淋", 1, {2}},           {"雪宝", 1, {3, 3}},          {"瞎子幽灵", 1, {2}},
        {"子猴", 1, {2, 2, 2}},       {"笔记本电脑", 1, {2, 2, 2}}, {"丝涟", 1, {2, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        begin(c.key, c.area);
        for (int option : c.acts) {
            // Checked before every ACT, so the lists are exact: if two ACTs were enough for 子猴,
            // the third pass would find spared at 1 and fail.
            EXPECT_EQ(slot(1)->spared, 0);
            act(option);
            ctl().turnEnd();
            step();
        }
        EXPECT_EQ(slot(1)->spared, 1);
        spare();
        EXPECT_EQ(ctl().stage, 9);
        EXPECT_EQ(qm::global.flag[507], c.key == "丝枷特" || c.key == "库铂" || c.key == "丝涟" ? 0 : 1);
        // The loop does not restart the game, so a 1 left by an ordinary monster would still stand
        // when 丝枷特, a boss, expects 0.
        qm::global.flag[507] = 0;
    }
}

// Each tospare rises through an ACT on that monster, yet both spared values stay 0 until one more
// ACT on the daughter sets them together. A single mercy then empties both slots and pays the gold
// of both.
TEST_F(EndTest, TheCloudPairIsSparedTogether) {
    begin("Cloud Family", 1);
    act(3, 2);  // the daughter's "吹" first: only she comes round
    EXPECT_EQ(slot(2)->tospare, 1);
    EXPECT_EQ(slot(1)->spared, 0);
    ctl().turnEnd();
    step();
    act(2);  // then a talk with the father
    EXPECT_EQ(slot(1)->tospare, 1);
    EXPECT_EQ(slot(1)->spared, 0);
    ctl().turnEnd();
    step();
    act(1, 2);  // any later ACT on her frees both
    EXPECT_EQ(slot(1)->spared, 1);
    EXPECT_EQ(slot(2)->spared, 1);
    ctl().turnEnd();
    step();
    const double gold = slot(1)->my_gold + slot(2)->my_gold;
    spare();
    EXPECT_EQ(ctl().stage, 9);
    EXPECT_EQ(qm::slots_left(), 0);
    EXPECT_EQ(rt::instance_number<qm::obj_spared>(), 2);
    EXPECT_EQ(qm::global.gold, gold);
}

TEST_F(EndTest, TheDaughterKilledLeavesTheFatherCrying) {
    begin("Cloud Family", 1);
    slot(2)->hp = 10;  // one hit finishes her
    perfectHit(2);
    EXPECT_EQ(slot(2), nullptr);
    // The father is still in his slot, so this kill leads to speech and not to stage 9, though it
    // is counted at once.
    EXPECT_EQ(ctl().stage, 7);
    EXPECT_EQ(slot(1)->msg_plain[1], "你 夺 -^1&你 刚 刚&夺 走 了 我 的 女 儿 !^1&我 会 干 掉 你 !");
    EXPECT_EQ(slot(1)->picture()->sprite_index, rt::sprite_find("spr_cloudfather_shock"));
    ASSERT_EQ(writers().size(), 1u);  // only the father speaks
    EXPECT_EQ(writers()[0]->index, 1);
    EXPECT_EQ(qm::global.kills, 1);
}

TEST_F(EndTest, ZivadSparedUnhurtKeepsFlagSevenAtOneEvenAfterAMiss) {
    begin("丝枷特");
    heart().menuselect[0] = 0;  // a miss: no HP changes
    press(kZ);
    press(kZ);
    // No third Z is pressed, so the aim runs past without a blow and the turn goes on to the
    // monster's speech.
    stepUntil([&] { return ctl().stage == 7; }, 200);
    // This is the slot's own genocide, not the global one: 0 after a miss, 1 once a blow has
    // landed.
    EXPECT_EQ(slot(1)->genocide, 0);
    ctl().turnEnd();
    step();
    act(2);
    ctl().turnEnd();
    step();
    act(2);
    ctl().turnEnd();
    step();
    spare();
    EXPECT_EQ(ctl().stage, 9);
    EXPECT_EQ(qm::global.flag[7], 1);
}

// Takes the same two ACTs and the same spare as the test before, with a hit in place of the miss,
// so the 3 comes from the hurt alone.
TEST_F(EndTest, ZivadSparedAfterAHurtSetsFlagSevenToThree) {
    begin("丝枷特");
    perfectHit();
    EXPECT_EQ(slot(1)->genocide, 1);
    ctl().turnEnd();
    step();
    act(2);
    ctl().turnEnd();
    step();
    act(2);
    ctl().turnEnd();
    step();
    spare();
    EXPECT_EQ(qm::global.flag[7], 3);
}

TEST_F(EndTest, KillingABossMarksItsDefeat) {
    struct Case {
        std::string key;
        double area;
        int index;
    };
    for (const Case& c : std::vector<Case>{{"丝枷特", 0, 0}, {"库铂", 0, 1}, {"丝涟", 1, 2}}) {
        SCOPED_TRACE(c.key);
        begin(c.key, c.area);
        // Leaves 1 HP so that a single hit kills; 库铂, for one, starts with 360.
        slot(1)->hp = 1;
        perfectHit();
        EXPECT_EQ(qm::global.boss_defeat[c.index], 1);
        EXPECT_EQ(ctl().stage, 9);
        EXPECT_EQ(qm::global.flag[507], 0);
    }
}

// One ACT with option 2 is enough to make 小毛茸 spareable on the ordinary route. With genocide at 1
// it changes nothing, and trying mercy only uses up the turn: the monster keeps its slot and
// nospare becomes 1.
TEST_F(EndTest, OnTheKillingRouteSpareNeverSparesAndTheMonsterSpeaks) {
    qm::global.genocide = 1;
    begin("小毛茸");
    act(2);
    step();
    EXPECT_EQ(slot(1)->spared, 0);
    ctl().turnEnd();
    step();
    spare();
    EXPECT_NE(slot(1), nullptr);
    EXPECT_EQ(ctl().stage, 7);
    EXPECT_EQ(qm::global.nospare, 1);
    EXPECT_FALSE(writers().empty());
}

}  // namespace battle_test
