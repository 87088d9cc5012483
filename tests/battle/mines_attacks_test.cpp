// What makes each attack of the mines' ordinary monsters that attack: the
// tears' count and times, the bombs' drops, the goal, the shard's floor, and
// the rules the bullets share with the soul.
#include <cmath>
#include <set>

#include "attacks/mines/bombs.h"
#include "attacks/mines/bricks.h"
#include "attacks/mines/football.h"
#include "attacks/mines/paint.h"
#include "attacks/mines/rockets.h"
#include "attacks/mines/spear.h"
#include "attacks/mines/rockets.h"
#include "attacks/mines/tears.h"
#include "attacks/pictures.h"
#include "battle/controller.h"
#include "battle/monster_slot.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "tests/battle/script_fixture.h"

namespace battle_test {
namespace {

using qm::global;

// (tears, tears shed, turn frames): the count beyond 3 is held to 3.
class Tears : public ScriptTest, public ::testing::WithParamInterface<std::tuple<double, int, int>> {};

TEST_P(Tears, OneTearEveryTwentyFramesFromFrameTwentyAndTwoSecondsATear) {
    const auto [tears, count, turn] = GetParam();
    begin("Sadshroom");
    slot(1)->tears = tears;
    qm::attack_register("atk_script_probe", kProbe, [] { qm::attack_run("atk_sadshroom"); });
    slot(1)->atk1 = slot(1)->atk2 = slot(1)->atk3 = kProbe;
    ctl().turnStart();
    EXPECT_EQ(ctl().alarm[0], turn);
    std::vector<int> born;
    std::set<double> xs;
    std::set<int> seen;
    for (int f = 1; f <= turn; ++f) {
        step();
        for (auto* t : all<qm::obj_sad_tear>())
            if (seen.insert(t->id).second) {
                born.push_back(f);
                xs.insert(t->x);
                EXPECT_EQ(t->ystart, 252);
            }
    }
    ASSERT_EQ(int(born.size()), count);
    for (int i = 0; i < count; ++i) EXPECT_EQ(born[size_t(i)], 20 * (i + 1));
    for (double x : xs) EXPECT_TRUE(std::set<double>({440, 320, 280, 260, 248, 240}).count(x)) << x;
}

INSTANTIATE_TEST_SUITE_P(Counts, Tears,
                         ::testing::Values(std::tuple{0.0, 1, 60}, std::tuple{1.0, 3, 120}, std::tuple{3.0, 7, 240},
                                           std::tuple{9.0, 7, 240}, std::tuple{-2.0, 1, 60}));

TEST_F(ScriptTest, SevenBombsRollInFromBothSidesTwentyFramesApart) {
    startScript("爆弹王", "atk_bbomb");
    std::vector<int> born;
    std::set<int> seen;
    for (int f = 1; f <= 150 && ctl().stage == 8; ++f) {
        global.hp = 99;
        step();
        for (auto* b : all<qm::obj_minibomb>())
            if (seen.insert(b->id).second) {
                born.push_back(f);
                EXPECT_TRUE(b->xstart == 190 || b->xstart == 450) << b->xstart;
                EXPECT_GE(b->y, 260);
                EXPECT_LE(b->y, 360);
            }
    }
    EXPECT_EQ(born, (std::vector<int>{15, 35, 55, 75, 95, 115, 135}));
}

TEST_F(ScriptTest, ABombMetAtItsRowWithTheShieldFacingItIsTurnedAway) {
    startScript("爆弹王", "atk_bbomb");
    const int bomb = e.create<qm::obj_minibomb>(190, 320)->id;  // from the left, in the soul's row
    soul()->nextdir = 180;
    const double hp = global.hp;
    stepUntil([&] { return e.find(bomb) == nullptr; }, 60);
    EXPECT_EQ(global.hp, hp);
    EXPECT_GE(soul()->get_missile, 1);  // the shield flashed
    const int second = e.create<qm::obj_minibomb>(450, 320)->id;  // from the right, the shield still left
    stepUntil([&] { return e.find(second) == nullptr; }, 60);
    EXPECT_EQ(global.hp, hp - 4);
}

// Each side throws from its own start, far from the soul: from the left and
// right at the soul's height, from above and below down the box's middle.
TEST_F(ScriptTest, RocketsStartAtTheirSideOfTheScreen) {
    startScript("小刺头", "atk_gary");
    struct Start { double x, y, angle; };
    const double sy = soul()->y;
    const std::vector<Start> starts = {{660, sy, 180}, {-20, sy, 0}, {320, -20, 270}, {320, 500, 90}};
    auto* thrower = all<qm::obj_rockets_dispencer>().front();
    for (size_t side = 0; side < starts.size(); ++side) {
        SCOPED_TRACE(side);
        thrower->act = double(side);
        thrower->onAlarm(0);
        std::vector<qm::obj_gary_rocket*> rockets = all<qm::obj_gary_rocket>();
        ASSERT_FALSE(rockets.empty());
        const qm::obj_gary_rocket* r = rockets.back();
        EXPECT_EQ(r->x, starts[side].x);
        EXPECT_EQ(r->y, starts[side].y);
        EXPECT_EQ(r->image_angle, starts[side].angle);
    }
}

// With the keeper on the ball's lane the ball is caught and leaves; with the
// keeper away it scores, costing 1 to 3 HP.
class Goal : public ScriptTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Goal, TheBallScoresUnlessTheKeeperCatchesIt) {
    const bool keeper = GetParam();
    startScript("小毛茸", "atk_fluffy");
    auto* ball = all<qm::obj_football_ball>().front();
    const int id = ball->id;
    soul()->y = keeper ? ball->y : 380;
    soul()->moving = 0;
    const double hp = global.hp;
    ASSERT_GT(stepUntil([&] { return e.find(id) == nullptr; }, 90), 0);
    if (keeper) {
        EXPECT_EQ(global.hp, hp);
    } else {
        EXPECT_GE(hp - global.hp, 1);
        EXPECT_LE(hp - global.hp, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Keeper, Goal, ::testing::Bool());

// Paint that hits leaves its colour on the page, which shows over the soul
// only while a soul exists.
TEST_F(ScriptTest, PaintSplashesTheNotebookAndRidesOnTheSoulWhileItExists) {
    startScript("笔记本", "atk_notepad");
    auto* paint = e.create<qm::obj_paint>(soul()->x, soul()->y);
    const rt::Color colour = paint->image_blend;
    step();
    auto* page = e.first<qm::obj_notepad>();
    ASSERT_NE(page, nullptr);
    int shown = 0;
    for (int k = 0; k < 3; ++k)
        if (page->splash[size_t(k)]) {
            ++shown;
            EXPECT_EQ(page->splash_colour[size_t(k)], colour);
        }
    EXPECT_EQ(shown, 1);
    soul()->destroy();
    step();  // drawing without a soul does nothing with it
    EXPECT_EQ(page->splash[0] + page->splash[1] + page->splash[2], 1);
}

// (side, shield facing it): a rocket from each side is turned away by the
// shield facing it and costs 4 HP otherwise; it is gone either way.
class Rockets : public ScriptTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(Rockets, TheShieldFacingARocketTurnsItAwayElseItCostsFour) {
    const auto [side, facing] = GetParam();
    const double blocking[4] = {0, 180, 90, 270};
    startScript("小刺头", "atk_gary");
    auto* d = e.first<qm::obj_rockets_dispencer>();
    d->act = side;
    d->alarm[0] = 1;
    step();
    d->alarm[0] = 0;  // no more rockets
    auto rockets = all<qm::obj_gary_rocket>();
    ASSERT_EQ(rockets.size(), 1u);
    const int id = rockets.front()->id;
    soul()->nextdir = facing ? blocking[side] : std::fmod(blocking[side] + 90, 360);
    const double hp = global.hp;
    ASSERT_GT(stepUntil([&] { return e.find(id) == nullptr; }, 90), 0);
    EXPECT_EQ(hp - global.hp, facing ? 0 : 4);
    EXPECT_EQ(soul()->get_missile >= 1, facing);
}

INSTANTIATE_TEST_SUITE_P(Sides, Rockets, ::testing::Combine(::testing::Range(0, 4), ::testing::Bool()));

// A thrust caught by the soul under the spear costs nothing; one that
// reaches the floor beside the soul costs 2 to 4 HP.
class Spear : public ScriptTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Spear, ACaughtThrustCostsNothingAnUncaughtOneHurtsAtTheFloor) {
    const bool under = GetParam();
    startScript("吹风兵", "atk_windup_soldier");
    auto* spear = e.first<qm::obj_wusoldier_spear>();
    const double hp = global.hp;
    const int frames = stepUntil(
        [&] {
            soul()->x = under ? spear->x : spear->x < 320 ? spear->x + 60 : spear->x - 60;
            return spear->at == 5;
        },
        150);
    ASSERT_GT(frames, 0);
    if (under) {
        EXPECT_EQ(global.hp, hp);
        EXPECT_LT(spear->y + spear->sprite_height(), box().y1n - 5);  // pulled back before the floor
    } else {
        EXPECT_GE(hp - global.hp, 2);
        EXPECT_LE(hp - global.hp, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Soul, Spear, ::testing::Bool());

// The shard that falls past the paddle costs 4 HP and is served again from
// its start at the base speed, whatever it had gained.
TEST_F(ScriptTest, TheShardPastThePaddleCostsFourAndIsServedAgainAtBaseSpeed) {
    startScript("街机怪", "atk_arc_ade");
    soul()->moving = 0;
    soul()->x = 215;  // far from the shard's way down
    auto* shard = e.first<qm::obj_arc_ade_shard>();
    shard->set_hspeed(4.5);
    shard->set_vspeed(4.5);
    const double hp = global.hp;
    ASSERT_GT(stepUntil([&] { return global.hp < hp; }, 60), 0);
    EXPECT_EQ(hp - global.hp, 4);
    EXPECT_EQ(std::fabs(shard->hspeed()), 3);
    EXPECT_EQ(shard->vspeed(), 3);
    EXPECT_EQ(shard->y, 270 + 3);  // served from (320, 270), one frame on
    EXPECT_EQ(std::fabs(shard->x - 320), 3);
}

// The mushroom hops up freely, but never sinks below where it stands: at or
// below its start it stops dead, 1 px above it.
TEST_F(BattleTest, TheSadMushroomStopsJustAboveItsStart) {
    begin("Sadshroom");
    auto* pic = e.first<qm::obj_sadmushroom>();
    ASSERT_NE(pic, nullptr);
    step();
    const double start = pic->ystart;
    EXPECT_EQ(pic->y, start - 1);
    pic->set_vspeed(-4);
    pic->gravity = 1;
    step();
    EXPECT_LT(pic->y, start - 1);  // on its way up
    ASSERT_GT(stepUntil([&] { return pic->gravity == 0; }, 30), 0);
    EXPECT_EQ(pic->y, start - 1);
    EXPECT_EQ(pic->vspeed(), 0);
}

}  // namespace
}  // namespace battle_test
