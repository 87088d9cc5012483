// The older lesson's and Mothwen's attacks: the butterflies end the turn
// themselves, the fake pellets only look deadly, the load "restores" the HP
// and hands the slot the tutorial's set-up, and the way back.
#include "attacks/older_bramkin.h"
#include "attacks/older_mothwen.h"
#include "battle/attack_registry.h"
#include "core/room_table.h"
#include "tests/battle/turn_fixture.h"

namespace battle_test {

using qm::global;

// The butterflies alone have to end this turn, so the timer is left as the attack set it. Ten
// frames and then about 140 make 150, five seconds at 30 frames a second.
TEST_F(TurnTest, MothwensButterfliesCircleTheMiddleAndEndTheTurnAfterFiveSeconds) {
    startTurn([] { qm::attack_run("atk_mothwen_1"); });
    ASSERT_EQ(rt::instance_number<qm::obj_mothwen_butterflies>(), 6);
    EXPECT_EQ(rt::instance_number<qm::obj_mothwen_bigfly>(), 1);
    std::vector<double> angles;
    for (auto* b : e.all<qm::obj_mothwen_butterflies>()) angles.push_back(b->angle);
    EXPECT_EQ(angles, (std::vector<double>{0, 60, 120, 180, 240, 300}));
    step(10);
    auto* b = rt::instance_first<qm::obj_mothwen_butterflies>();
    // cx and cy are the butterfly's own circle centre, so the radius of 25 holds wherever that
    // centre is.
    EXPECT_NEAR(std::hypot(b->x - b->cx, b->y - b->cy), 25, 1e-6);
    const int frames = stepUntil([] { return !rt::instance_exists<qm::obj_mothwen_butterflies>(); }, 200);
    EXPECT_NEAR(frames, 140, 2);
    EXPECT_EQ(ctl().stage, 0);
    EXPECT_FALSE(rt::instance_exists<qm::obj_heartmove>());
}

TEST_F(TurnTest, FakePelletsAreSentAtTheSoulAndOnlyLookDeadly) {
    // The timer is set after the attack has run, so 600 replaces any length the attack chose. At
    // most 70 + 300 frames are stepped, so the turn cannot time out first.
    startTurn([] { qm::attack_run("atk_bramkin_immediate"); qm::the_controller()->alarm[0] = 600; });
    const double hp = global.hp;
    step(70);
    EXPECT_FALSE(rt::instance_exists<qm::obj_radialfakegen>());
    EXPECT_GT(rt::instance_number<qm::obj_fakepellet>(), 50);
    EXPECT_EQ(rt::instance_first<qm::obj_fakepellet>()->sent, 1);
    stepUntil([] { return !rt::instance_exists<qm::obj_fakepellet>(); }, 300);
    EXPECT_EQ(global.flag[2], 1);
    EXPECT_EQ(global.hp, hp);
}

TEST_F(TurnTest, TheLoadRestoresTheHpAndTheLessonMovesOn) {
    // With 600 frames on the timer, the stage change after 16 + 15 = 31 frames must come from the
    // load itself.
    startTurn([] { qm::attack_run("atk_bramkin_load"); qm::the_controller()->alarm[0] = 600; });
    auto* load = rt::instance_first<qm::obj_bramkinload_quick>();
    ASSERT_NE(load, nullptr);
    step(16);
    EXPECT_EQ(load->shown, 1);
    step(15);
    EXPECT_FALSE(rt::instance_exists<qm::obj_bramkinload_quick>());
    EXPECT_EQ(ctl().stage, 7);
    EXPECT_EQ(slot(1)->atk1, qm::kScrBramkintutSetup);
    EXPECT_EQ(qm::attack_name(slot(1)->atk3), "scr_bramkintut_setup");
}

TEST_F(TurnTest, TheWayBackMarksTheLessonAndFadesToTheFirstMeeting) {
    startTurn([] { qm::attack_run("atk_bramkin_getback"); });
    // Checked before the fade is stepped through: the flag must not wait for the room change.
    EXPECT_EQ(global.flag[2], 2);
    stepUntil([&] { return e.room() == qm::room_area1_2; }, 60);
    EXPECT_EQ(e.room(), qm::room_area1_2);
}

}  // namespace battle_test

namespace battle_test {

TEST_F(TurnTest, TheLessonsPelletsFreezeHealAndCircle) {
    startTurn(mode(0, 600));
    qm::obj_heartmove* soul = qm::the_soul();
    ASSERT_NE(soul, nullptr);
    // The last three numbers are the pellets expected of each type. The first and last cases share
    // kind 0, yet count 2 with side 20 must make none.
    struct Case { double count, side, kind; int green, easy, circle; };
    for (const Case c : {Case{4, 40, 0, 0, 0, 4}, Case{5, 30, 1, 5, 0, 0}, Case{3, 20, 2, 0, 3, 0}, Case{2, 20, 0, 0, 0, 0}}) {
        // Leftovers of the case before would be counted again below.
        rt::instance_destroy_all<qm::obj_bramkin_pellet>();
        rt::instance_destroy_all<qm::obj_easypellet>();
        rt::instance_destroy_all<qm::obj_bramkin_pelletcircle>();
        // These must be set before the generator is created: it makes its pellets and goes during
        // creation, with no frame stepped before the counts.
        global.bulletvariable[0] = c.count;
        global.bulletvariable[1] = c.side;
        global.bulletvariable[2] = c.kind;
        rt::instance_create<qm::obj_rotategen>(100, 100);
        EXPECT_EQ(rt::instance_number<qm::obj_bramkin_pellet>(), c.green);
        EXPECT_EQ(rt::instance_number<qm::obj_easypellet>(), c.easy);
        EXPECT_EQ(rt::instance_number<qm::obj_bramkin_pelletcircle>(), c.circle);
        EXPECT_FALSE(rt::instance_exists<qm::obj_rotategen>());
    }
    // The fourth case has already destroyed the easy pellets, so the freeze must outlast them.
    EXPECT_EQ(soul->moving, 0);  // the easy pellets froze it
    // Starting from 3 HP makes the full heal visible.
    global.hp = 3;
    rt::instance_create<qm::obj_bramkin_pellet>(soul->x, soul->y);
    step();
    EXPECT_EQ(global.hp, global.maxhp);
    EXPECT_FALSE(rt::instance_exists<qm::obj_bramkin_pellet>());
    EXPECT_EQ(ctl().stage, 7);

    auto* spawner = rt::instance_create<qm::obj_bramkin_bulletspawner>(0, 0);
    const int before = rt::instance_number<qm::obj_bramkin_pelletcircle>();
    step(10);
    EXPECT_EQ(rt::instance_number<qm::obj_bramkin_pelletcircle>() - before, 5);  // every second frame
    // Skips ahead to the faster pace. Four frames add four, 5 + 4 = 9, where the old pace would
    // reach only 7.
    spawner->counter = 100;
    step(4);
    EXPECT_EQ(rt::instance_number<qm::obj_bramkin_pelletcircle>() - before, 9);  // then every frame
}

}  // namespace battle_test
