// The older battle controller: a turn of "Hat" (its lower rows, the purple
// FIGHT, the monster's speech that waits for its closing page end, the
// monsters' turn and its end), its own ITEM, ACT and MERCY, and the ways in.
#include "attacks/older_mothwen.h"
#include "battle/attack_registry.h"
#include "battle/legacy_controller.h"
#include "battle/legacy_fights.h"
#include "battle/legacy_monster.h"
#include "battle/legacy_purple.h"
#include "battle/legacy_roster.h"
#include "core/room_table.h"
#include "rooms/test_rooms.h"
#include "tests/battle/fixture.h"

namespace battle_test {

namespace vk = rt::vk;
using qm::global;

namespace {

qm::obj_battlecontroller_* older() { return rt::instance_first<qm::obj_battlecontroller_>(); }

}  // namespace

TEST_F(BattleTest, AnOlderTurnFightsWithThePurpleBarAndEndsAfterTheMonstersTurn) {
    begin("Hat");
    ASSERT_NE(older(), nullptr);
    EXPECT_EQ(ctl().trait, "PURPLE");
    qm::obj_monster* hatter = slot(1);
    ASSERT_TRUE(hatter && hatter->is<qm::obj_monster_main>());
    EXPECT_EQ(hatter->name, "Mad Hatter");
    EXPECT_EQ(firstPage(), ctl().msg_greet);
    // Its attacks were never written; it borrows Mothwen's for this turn.
    hatter->atk1 = hatter->atk2 = hatter->atk3 = qm::attack_number("atk_mothwen_1");

    press(kZ);  // FIGHT: the target list, six pixels lower
    ASSERT_EQ(ctl().stage, 1);
    EXPECT_EQ(heart().y, 284);
    press(kZ);
    EXPECT_EQ(ctl().stage, 8);
    EXPECT_EQ(box().x1n, 240);
    ASSERT_TRUE(rt::instance_exists<qm::obj_aim_purple>());
    EXPECT_TRUE(rt::instance_exists<qm::obj_attackbar_purple>());
    const double xp = global.xp, hp = hatter->hp;
    stepUntil([&] { return rt::instance_first<qm::obj_aim_purple>()->x >= 300; }, 120);
    press(kZ);
    ASSERT_EQ(stepUntil([&] { return ctl().stage == 7; }, 200) >= 0, true);
    EXPECT_LT(hatter->hp, hp);
    EXPECT_EQ(global.kills, 0);
    EXPECT_GE(global.xp, xp);

    // The speech is typed; only its closing page end lets Z go on.
    ASSERT_FALSE(writers().empty());
    press(kZ);
    EXPECT_EQ(ctl().stage, 7);
    stepUntil([&] { return !writers().empty() && writers().front()->halt == 2; }, 200);
    press(kZ);
    EXPECT_EQ(ctl().stage, 8);
    EXPECT_TRUE(rt::instance_exists<qm::obj_mothwen_butterflies>());
    EXPECT_GT(stepUntil([&] { return ctl().stage == 0; }, 400), 100);
    EXPECT_FALSE(rt::instance_exists<qm::par_attack>());
    EXPECT_FALSE(soul());
    EXPECT_EQ(firstPage(), ctl().msg_greet);
}

TEST_F(BattleTest, OlderItemsShowTwoARowAndAreUsedTheOlderWay) {
    global.item.fill(0);
    begin("Hat");
    press(vk::right);
    press(vk::right);
    press(kZ);  // nothing carried: ITEM stays shut
    EXPECT_EQ(ctl().stage, 0);
    press(kX);

    for (long i = 0; i < 5; ++i) global.item[i] = 2;
    global.hp = 5;
    press(kZ);
    ASSERT_EQ(ctl().stage, 3);
    struct Move { int key; double index, x, y, page; };
    for (const Move m : {Move{vk::right, 1, 302, 284, 0}, Move{vk::down, 3, 302, 319, 0},
                         Move{vk::right, 4, 42, 284, 1}, Move{vk::right, 0, 42, 284, 0}}) {
        press(m.key);
        EXPECT_EQ(heart().menuselect[3], m.index);
        EXPECT_EQ(heart().x, m.x);
        EXPECT_EQ(heart().y, m.y);
        EXPECT_EQ(ctl().item_page, m.page);
    }
    press(kZ);
    EXPECT_EQ(ctl().stage, 5);
    EXPECT_EQ(global.hp, 20);
    EXPECT_EQ(global.item[4], 0);  // eaten, the rest moved up
}

TEST_F(BattleTest, OlderActCountsForEveryMonsterAndFleeDoesNothing) {
    begin("Hat and Worm");
    ASSERT_TRUE(slot(1) && slot(2));
    qm::obj_monster& worm = *slot(2);
    ASSERT_EQ(worm.name, "Yeast Worm");
    press(vk::right);
    press(kZ);
    press(vk::down);  // the worm
    press(kZ);
    ASSERT_EQ(ctl().stage, 2);
    press(vk::down);  // its option 3, "Feed", the one that spares
    press(kZ);
    EXPECT_EQ(ctl().stage, 5);
    EXPECT_EQ(worm.tospare, 1);
    EXPECT_EQ(firstPage(), worm.msg_act[3]);
    waitForText();
    press(kZ);  // after the action text the monsters always speak
    EXPECT_EQ(ctl().stage, 7);

    ctl().stage = 4;
    heart().menuselect[4] = 2;
    ASSERT_TRUE(ctl().fleeRow());
    press(kZ);
    EXPECT_EQ(ctl().stage, 4);
    EXPECT_NE(ctl().outcome, "fled");
}

TEST_F(BattleTest, TheLessonRunsBramkinsStepsInOrderAndThenLeaves) {
    begin("Bramkin Teach");
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        ctl().turnStart();
        ASSERT_GT(stepUntil([&] { return ctl().stage != 8; }, 200), 0);
    }
    std::vector<std::string> steps;
    for (const auto& a : events("attack")) steps.push_back(a.value("name", ""));
    EXPECT_EQ(steps, (std::vector<std::string>{"atk_bramkin_immediate", "atk_bramkin_load", "scr_bramkintut_setup"}));
    EXPECT_GT(stepUntil([] { return rt::room() == qm::room_mines1; }, 200), 0);
}

TEST_F(BattleTest, OlderBattlesAreReachedByTheirKeysAndTheirTestRoom) {
    qm::scr_prepare_fight(1);
    const std::string lesson = global.battlename;
    begin(lesson);
    ASSERT_NE(older(), nullptr);
    ASSERT_TRUE(slot(1));
    EXPECT_EQ(slot(1)->name, "Bramkin");
    EXPECT_EQ(slot(1)->hp, 999);

    go(qm::room_test_legacybattle, [] { global.battlename = "Hat and Worm"; });
    step();
    EXPECT_EQ(rt::room(), qm::room_battle);
    ASSERT_NE(older(), nullptr);
    EXPECT_EQ(slot(2)->name, "Yeast Worm");

    begin("小毛茸");  // a live key keeps the live controller
    EXPECT_EQ(older(), nullptr);
    EXPECT_FALSE(slot(1)->is<qm::obj_monster_main>());
}

}  // namespace battle_test
