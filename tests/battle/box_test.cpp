// The bullet box slides toward its targets, and the monsters' turn starts
// and ends around it.
#include "battle/bullets.h"
#include "battle/dust.h"
#include "tests/battle/turn_fixture.h"

namespace battle_test {

// The left edge goes from 30 to 220, which is 190 pixels: twelve steps of 15 reach 210 and the
// thirteenth covers only the last 10. The height grows from 140 the same way, and its third step
// stops at 180 instead of 185.
TEST_F(TurnTest, TheBoxSlidesToItsTargetsFifteenPixelsAFrame) {
    startTurn([] {
        qm::the_border()->x1n = 220;
        qm::the_border()->htn = 180;
        qm::the_controller()->alarm[0] = 60;
    });
    ASSERT_NE(soul(), nullptr);
    EXPECT_EQ(soul()->x, 320);
    // The targets were y1n 390 and htn 140, so the middle is 390 - 140 / 2 = 320.
    EXPECT_EQ(soul()->y, 320);  // the middle of the targets before the attack
    std::vector<double> x1, wd, ht;
    for (int f = 0; f < 13; ++f) {
        step();
        x1.push_back(box().x1);
        wd.push_back(box().wd);
        ht.push_back(box().ht);
    }
    EXPECT_EQ(x1[0], 45);
    EXPECT_EQ(wd[0], 610);  // the right edge trails by a frame
    EXPECT_EQ(wd[1], 595);
    EXPECT_EQ(x1[11], 210);
    EXPECT_EQ(x1[12], 220);
    EXPECT_EQ((std::vector<double>{ht[0], ht[1], ht[2], ht[3]}), (std::vector<double>{155, 170, 180, 180}));
}

// The attack moves the box target, my_dbox and ometer_xn off their resting values and leaves one
// object of each attack class, so that the checks after the turn can see each of them put back or
// removed.
TEST_F(TurnTest, TheTurnEndsWhenTheAttacksTimerRunsOut) {
    startTurn([] {
        qm::the_border()->x1n = 220;
        qm::the_border()->my_dbox = 5;
        qm::the_controller()->ometer_xn = 0;
        rt::instance_create<qm::par_attack>(100, 100);
        rt::instance_create<qm::par_attack_fake>(100, 100);
        qm::the_controller()->alarm[0] = 225;  // 7.5 seconds
    });
    EXPECT_EQ(ctl().orangemeter, 0);
    int frames = stepUntil([&] { return ctl().stage == 0; }, 400);
    EXPECT_EQ(frames, 225);
    EXPECT_EQ(soul(), nullptr);
    EXPECT_FALSE(rt::instance_exists<qm::par_attack>());
    EXPECT_FALSE(rt::instance_exists<qm::par_attack_fake>());
    EXPECT_EQ(box().x1n, 30);
    EXPECT_EQ(box().y1n, 390);
    EXPECT_EQ(box().htn, 140);
    EXPECT_EQ(box().my_dbox, 4);
    // The box has already taken one step home, 220 - 15 = 205. Eleven more leave it at 40, and the
    // twelfth stops at 30.
    EXPECT_EQ(box().x1, 205);  // the box goes home at its own speed
    EXPECT_EQ(ctl().ometer_xn, -80);
    EXPECT_TRUE(heart().visible);
    EXPECT_EQ(heart().x, 38);
    ASSERT_EQ(writers().size(), 1u);
    EXPECT_EQ(writers()[0]->y, 245);
    step(11);
    EXPECT_GT(box().x1, 30);
    step();
    EXPECT_EQ(box().x1, 30);
}

TEST_F(TurnTest, TheHeatMeterIsEmptyAtEveryTurnStart) {
    startTurn(mode(1));
    EXPECT_EQ(ctl().orangemeter, 0);
    ctl().turnEnd();
    step(40);  // the menu fills it
    EXPECT_EQ(ctl().orangemeter, 80);
    // The meter is read with no step in between, so turnStart itself must empty it.
    ctl().turnStart();
    EXPECT_EQ(ctl().orangemeter, 0);
}

// User event 15 is sent to one of two attack objects, yet both must go and the target must return
// to 30. This is checked straight after startTurn, while the 90-frame timer has not run out.
TEST_F(TurnTest, AnAttackObjectCanSendTheBoxHome) {
    startTurn([] {
        qm::the_border()->x1n = 200;
        qm::the_controller()->alarm[0] = 90;
        auto* b = rt::instance_create<qm::par_attack>(0, 0);
        rt::instance_create<qm::par_attack>(0, 0);
        rt::event_user(*b, 15);
    });
    EXPECT_FALSE(rt::instance_exists<qm::par_attack>());
    EXPECT_EQ(box().x1n, 30);
}

}  // namespace battle_test
