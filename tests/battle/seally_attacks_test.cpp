// Seally's balls: thrown back by the shield, bouncing through, juggled.
#include "attacks/seally/bouncing_balls.h"
#include "attacks/seally/juggled_ball.h"
#include "attacks/seally/thrown_balls.h"
#include "tests/battle/chapter2_fixture.h"

namespace battle_test {

TEST_F(Chapter2Test, UnturnedTheShieldLetsTheRightBallHitOnceAndThrowsTheLowerOneBackAgainAndAgain) {
    attackAlone("丝涟", "atk_seally_1");
    auto balls = all<qm::obj_seally_ball1>();
    ASSERT_EQ(balls.size(), 4u);
    EXPECT_EQ(balls[0]->x, 440);  // the nearest, to the right
    EXPECT_EQ(balls[0]->direction(), 180);
    EXPECT_EQ(balls[3]->direction(), 90);  // the farthest, from below, into the shield
    double hp = qm::global.hp, lowest = 1000;
    int hitAt = -1, blocks = 0;
    double jump = 0;
    for (int f = 1; f <= 224; ++f) {
        double before = balls[3]->y_new;
        step();
        if (hitAt < 0 && qm::global.hp < hp) hitAt = f;
        if (before < 0 && balls[3]->y_new > 0) {
            ++blocks;
            if (jump == 0) jump = balls[3]->jump;
            EXPECT_EQ(balls[3]->jump, jump);  // worked out once
        }
        lowest = std::min(lowest, balls[3]->y);
    }
    EXPECT_GT(hitAt, 0);
    EXPECT_EQ(balls[0]->noact, 1);
    EXPECT_GE(blocks, 1);
    EXPECT_GT(lowest, soul()->y);  // the lower ball never passed the shield
    for (auto* b : balls) EXPECT_FALSE(b->destroyed());  // touching the soul never removes a ball
}

TEST_F(Chapter2Test, ABouncingBallHurtsOnlyOnceFullyFadedIn) {
    attackAlone("丝涟", "atk_seally_2");
    auto* ball = all<qm::obj_seally_ball2>().front();
    soul()->x = ball->x;
    soul()->y = ball->y;
    double hp = qm::global.hp;
    step();
    EXPECT_LT(ball->image_alpha, 1);
    EXPECT_EQ(qm::global.hp, hp);
    ball->image_alpha = 1;
    ball->fade = "in";
    rt::event_user(*ball, 0);
    EXPECT_EQ(qm::global.hp, hp - 4);
    EXPECT_FALSE(ball->destroyed());
}

TEST_F(Chapter2Test, TheJuggledBallBouncesOffTheHeadAndADropCostsHPWhereverTheSoulIs) {
    attackAlone("丝涟", "atk_seally_3");
    auto* ball = all<qm::obj_seally_ball3>().front();
    double hp = qm::global.hp;
    // Under the ball all the way: every fall ends on the soul's head.
    for (int f = 0; f < 120; ++f) {
        soul()->x = ball->x;
        step();
    }
    EXPECT_EQ(qm::global.hp, hp);
    EXPECT_GT(ball->jump_o, 0);
    // Far off at the other side: the ball lands on the floor.
    int dropped = stepUntil(
        [&] {
            soul()->x = ball->x < 320 ? 420 : 220;
            return qm::global.hp < hp;
        },
        200);
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(qm::global.hp, hp - 4);
}

}  // namespace battle_test
