// The orange soul's hazards: lines that keep their distances, stars that
// hurt only at full size, the walls that stop and narrow, the loopers'
// square.
#include <set>

#include "attacks/ghosts/lines.h"
#include "attacks/ghosts/loopers.h"
#include "attacks/ghosts/stars.h"
#include "attacks/ghosts/walls.h"
#include "tests/battle/chapter2_fixture.h"

namespace battle_test {

// Each test here runs one attack by itself, picks up the live hazard instances right after the
// start, then steps the engine frame by frame and compares positions, flags and HP with fixed
// numbers. The route and the HP live in qm::global and outlast a single attack, so they are set
// before the frames that depend on them. Where a hazard may be destroyed by its hit, its id is
// kept and looked up again instead of the pointer.
TEST_F(Chapter2Test, TheLinesOfAGroupTurnTogetherAndKeepTheirDistance) {
    attackAlone("比利特雷弗", "atk_rurazevudude_2");
    auto* blue = rt::instance_first<qm::obj_hazardline_blue>();
    auto* red = rt::instance_first<qm::obj_hazardline_orange>();
    ASSERT_TRUE(blue && red);
    EXPECT_EQ(blue->x, 275);
    EXPECT_EQ(red->x, 365);
    EXPECT_EQ(blue->y, 254);
    int turns = 0;
    double speed = blue->hspeed();
    EXPECT_EQ(std::abs(speed), 3);
    // The pair is checked on each frame, not just at the end, so a gap other than 365 - 275 = 90
    // fails even if it lasts one frame.
    for (int f = 0; f < 149; ++f) {
        step();
        EXPECT_EQ(red->x - blue->x, 90);
        EXPECT_EQ(red->hspeed(), blue->hspeed());
        if (blue->hspeed() != speed) ++turns, speed = blue->hspeed();
        // The slack of 3 is one frame's travel at speed 3, as a line may pass the edge within a
        // frame before it turns. The test is strict, so 221 already fails.
        EXPECT_GT(blue->bbox_left(), 224 - 3);
        EXPECT_LT(red->bbox_right(), 416 + 3);
    }
    EXPECT_GE(turns, 2);
}

TEST_F(Chapter2Test, StarsComeThickerOnTheKillingRouteAndHurtOnlyAtFullSize) {
    for (double genocide : {0.0, 1.0}) {
        SCOPED_TRACE(genocide);
        qm::global.genocide = genocide;
        attackAlone("比利特雷弗", "atk_rurazevudude_3");
        soul()->x = 240;  // beside their fall, mostly
        std::set<int> stars;
        for (int f = 1; f < 150; ++f) {
            step();
            // A star is seen again on each frame it lives, and the set of ids counts it once.
            for (auto* s : all<qm::obj_hazardstar>()) stars.insert(s->id);
        }
        EXPECT_EQ(stars.size(), genocide == 1 ? 25u : 9u);
    }
    // The loop above leaves the killing route on, which would carry over into this attack.
    qm::global.genocide = 0;
    attackAlone("比利特雷弗", "atk_rurazevudude_3");
    auto* star = all<qm::obj_hazardstar>().front();
    const int id = star->id;
    soul()->x = star->x;
    soul()->y = star->y + 4;
    double hp = qm::global.hp;
    step(5);  // growing in: harmless
    EXPECT_EQ(qm::global.hp, hp);
    EXPECT_FALSE(star->destroyed());
    // Full size is set by hand so the hit needs no wait for the growth.
    star->image_alpha = 1;
    soul()->y = star->y + 2;
    step();
    EXPECT_LT(qm::global.hp, hp);
    EXPECT_EQ(e.find(id), nullptr);  // removed by its hit
}

TEST_F(Chapter2Test, TheWallsStopAfterSixtyFramesAndTheThreeGhostsNarrowThem) {
    struct Case {
        const char* battle;
        const char* attack;
        double left, right;  // where the walls stand at the end
    };
    const Case cases[] = {{"比利特雷弗", "atk_rurazevudude_5", 254, 386}, {"斯密祈", "atk_zavovo_5", 274, 366}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attack);
        attackAlone(c.battle, c.attack);
        auto* left = rt::instance_first<qm::obj_hazardslide_1>();
        auto* right = rt::instance_first<qm::obj_hazardslide_2>();
        EXPECT_EQ(left->x, 224);
        EXPECT_EQ(left->y, 309);
        EXPECT_EQ(right->x, 416);
        // Sixty frames bring each wall 30 pixels inwards, 224 to 254 and 416 to 386; stopped turns
        // true only on the frame after.
        step(60);
        EXPECT_EQ(left->x, 254);
        EXPECT_EQ(right->x, 386);
        EXPECT_FALSE(left->stopped);
        step();
        EXPECT_TRUE(left->stopped);
        // In the first case the walls now stay where they are, while the second brings them 20
        // further each, 254 to 274 and 386 to 366.
        step(60);
        EXPECT_EQ(left->x, c.left);
        EXPECT_EQ(right->x, c.right);
    }
    // The soul is hurt once its side passes a wall's edge.
    qm::global.hp = 20;
    soul()->damaged = 0;
    // This relies on the three ghosts being the last case, which leaves the right wall at 366. The
    // sum gives 337, one pixel past touching.
    soul()->x = 366 - 22 - 8 + 1;  // its right side just past the right wall's edge
    step();
    EXPECT_LT(qm::global.hp, 20);
}

TEST_F(Chapter2Test, TheLoopersTakeTurnsRoundTheSquare) {
    attackAlone("比利特雷弗", "atk_rurazevudude_6");
    auto* one = rt::instance_first<qm::obj_hazardlooper_1>();
    auto* two = rt::instance_first<qm::obj_hazardlooper_2>();
    // The middle of the square, whose corners lie at 289 and 351 on both axes.
    soul()->x = 320;  // out of their way
    soul()->y = 320;
    struct Goal {
        int frame;
        qm::hazard_looper* looper;
        double x, y;
    };
    const Goal goals[] = {{30, one, 351, 289}, {60, two, 351, 351}, {90, one, 289, 289}, {120, two, 351, 289}};
    int at = 0;
    for (const Goal& g : goals) {
        // Goal frames count from the start of the attack, so only the difference is stepped, 30
        // frames each time.
        step(g.frame - at);
        at = g.frame;
        EXPECT_EQ(g.looper->xx, g.x) << g.frame;
        EXPECT_EQ(g.looper->yy, g.y) << g.frame;
    }
    // xx and yy already hold the new corner at frame 120; x and y are compared with it 15 frames
    // later.
    step(15);
    EXPECT_EQ(two->x, 351);
    EXPECT_EQ(two->y, 289);
}

}  // namespace battle_test
