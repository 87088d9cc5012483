// The soul in each soul mode: its movement, the speed keys, the shield's
// turns, the purple lines, the heat meter and the platforms; and a
// bullet's hit with the invincibility after it.
#include "battle/bullets.h"
#include "battle/shaker.h"
#include "tests/battle/turn_fixture.h"

namespace battle_test {

namespace vk = rt::vk;

// Holds `keys` for `frames` frames and records the soul's position after each.
std::vector<std::pair<double, double>> track(BattleTest& t, rt::Engine& e, std::vector<int> keys, int frames) {
    std::vector<std::pair<double, double>> out;
    for (int k : keys) e.input.keyDown(k);
    for (int f = 0; f < frames; ++f) {
        e.step();
        qm::obj_heartmove* s = qm::the_soul();
        if (!s) {
            ADD_FAILURE() << "no soul after " << f << " frames in room " << e.roomName() << (qm::the_controller() ? " with" : " without") << " a controller";
            break;
        }
        out.emplace_back(s->x, s->y);
    }
    for (int k : keys) e.input.keyUp(k);
    (void)t;
    return out;
}

TEST_F(TurnTest, EachMovingModeStepsByItsSpeedKeys) {
    struct Case {
        double mode;
        std::vector<int> keys;
        double dx, dy;                 // the direction of the steps
        std::vector<double> steps;     // the distance moved in each of three frames
    };
    const std::vector<Case> cases = {
        {1.1, {vk::up}, 0, -1, {3, 5, 5}},          // the first moving frame uses the creation speed
        {1.1, {vk::down, kZ}, 0, 1, {3, 5.5, 5.5}},  // Z held: faster
        {1.2, {vk::left, kX}, -1, 0, {3, 4, 4}},     // X held: slower
        {1.2, {vk::right, vk::shift, kZ}, 1, 0, {3, 3, 3}},  // both kinds: the speed stays
        {1.4, {vk::up}, 0, -1, {3, 5, 5}},
        {2, {vk::right}, 1, 0, {3, 5, 5}},
        {3, {vk::left, vk::up}, -1, -1, {3, 5, 5}},
        {1, {vk::up}, 0, 0, {0, 0, 0}},              // still
        {1.5, {vk::left}, 0, 0, {0, 0, 0}},
        {0, {vk::up}, 0, 0, {0, 0, 0}},              // frozen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        startTurn(mode(c.mode));  // the keys are held from the turn's first frame
        double x = soul()->x, y = soul()->y;
        auto path = track(*this, e, c.keys, 3);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(path[i].first - x, c.dx * c.steps[i]);
            EXPECT_DOUBLE_EQ(path[i].second - y, c.dy * c.steps[i]);
            x = path[i].first;
            y = path[i].second;
        }
    }
}

TEST_F(TurnTest, TheSoulStaysInsideTheBoxByItsModesMargin) {
    struct Case {
        double mode;
        int key;
        double limit;  // the last position the soul can reach
        bool vertical;
    };
    // The home box, x 30 to 610 and y 250 to 390; from (320, 320) the soul
    // steps 3, then 5 a frame, and stops before the step that would cross
    // the margin.
    const std::vector<Case> cases = {{1.1, vk::up, 287, true},     {1.1, vk::down, 353, true},
                                     {1.2, vk::left, 67, false},   {2, vk::right, 583, false},
                                     {3, vk::down, 378, true},     {3, vk::left, 42, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        qm::global.hp = 999;  // standing against the edge in mode 3 heats the meter
        startTurn(mode(c.mode));
        auto path = track(*this, e, {c.key}, 150);
        double end = c.vertical ? path.back().second : path.back().first;
        EXPECT_DOUBLE_EQ(end, c.limit);
    }
}

TEST_F(TurnTest, TheShieldTurnsOnPressesOrWhileHeldByMode) {
    startTurn(mode(1));
    step();
    press(vk::left);
    EXPECT_EQ(soul()->nextdir, 180);
    e.input.keyDown(vk::down);
    step();
    EXPECT_EQ(soul()->nextdir, 270);
    soul()->nextdir = 90;  // holding does not turn it again
    step(3);
    EXPECT_EQ(soul()->nextdir, 90);
    e.input.keyUp(vk::down);

    struct Held {
        double mode;
        std::vector<int> keys;
        double nextdir;
    };
    const std::vector<Held> cases = {{1.4, {vk::left, vk::right}, 0},
                                     {1.5, {vk::left}, 180},
                                     {1.5, {vk::left, vk::right}, 0},
                                     {1.6, {vk::up, vk::down}, 270},
                                     {1.6, {vk::up}, 90}};
    for (const Held& c : cases) {
        SCOPED_TRACE(c.mode);
        startTurn(mode(c.mode));
        step();
        track(*this, e, c.keys, 2);
        EXPECT_EQ(soul()->nextdir, c.nextdir);
    }
}

TEST_F(TurnTest, TheShieldEasesTowardItsDirection) {
    startTurn(mode(1));
    step();
    press(vk::right);  // nextdir 0 from 90: 60 % of the way each frame
    EXPECT_DOUBLE_EQ(soul()->direction(), 90);  // the press is seen after this frame's easing
    step();
    EXPECT_NEAR(soul()->direction(), 36, 1e-9);
    step();
    EXPECT_NEAR(soul()->direction(), 14.4, 1e-9);
}

TEST_F(TurnTest, ThePurpleLinesTakeOneJumpAPress) {
    startTurn(mode(2));
    step();
    const double y0 = soul()->y;
    press(vk::up);
    auto path = track(*this, e, {}, 4);
    std::vector<double> dy;
    for (auto& p : path) dy.push_back(p.second - y0);
    EXPECT_EQ(dy, (std::vector<double>{-12, -24, -36, -42}));
    EXPECT_EQ(soul()->line, 0);
    press(vk::up);  // the top line: nowhere to go
    step(4);
    EXPECT_EQ(soul()->y, y0 - 42);
    press(vk::down);
    press(vk::down);  // during the glide: ignored
    step(6);
    EXPECT_EQ(soul()->y, y0);
    EXPECT_EQ(soul()->line, 1);
}

TEST_F(TurnTest, AFullHeatMeterCostsOneHpEveryThirdFrame) {
    struct Case {
        double genocide;
        int firstLoss;  // the still frame on which the first HP goes
    };
    for (const Case& c : std::vector<Case>{{0, 28}, {1, 8}}) {
        SCOPED_TRACE(c.genocide);
        qm::SCR_GAMESTART();
        qm::global.genocide = c.genocide;
        qm::global.hp = 20;
        startTurn(mode(3, 600));  // the meter is emptied; every frame from here is still
        std::vector<int> losses;
        for (int f = 1; f <= c.firstLoss + 7; ++f) {
            double before = qm::global.hp;
            step();
            if (qm::global.hp < before) losses.push_back(f);
            if (f == 27 && c.genocide == 0) {
                EXPECT_EQ(ctl().orangemeter, 81);
            }
        }
        EXPECT_EQ(losses, (std::vector<int>{c.firstLoss, c.firstLoss + 3, c.firstLoss + 6}));
        hold(vk::left, 5);  // moving drains it
        EXPECT_EQ(ctl().orangemeter, ctl().orangemeter_max - 15);
    }
}

TEST_F(TurnTest, TheHeatGaugeIsDrawnNoFullerThanFull) {
    startTurn(mode(3, 600));
    ctl().ometer_xn = 0;
    step(40);  // the meter reads 81 of 80 at times
    const double bottom = 432 - box().ht - 60, top = bottom - 40;
    for (const rt::DrawCommand& c : e.draw.commands)
        if (auto* r = std::get_if<rt::DrawRect>(&c.op); r && !r->outline && r->x2 - r->x1 == 23) {
            EXPECT_GE(r->y1, top - 1e-9);
            EXPECT_LE(r->y2, bottom + 1e-9);
        }
}

TEST_F(TurnTest, TheSoulFallsOntoAPlatformAndStaysThere) {
    startTurn(mode(1.3));
    auto* floor = rt::instance_create<qm::par_platform>(200, 350);
    floor->sprite_index = rt::sprite_find("spr_zivad_platform");
    floor->image_xscale = 12;
    step(60);
    // Resting on the platform: touching it one pixel lower, not overlapping it.
    auto resting = [&] {
        return soul()->y_grav == 0 && rt::place_meeting<qm::par_platform>(*soul(), soul()->x, soul()->y + 1) &&
               !rt::place_meeting<qm::par_platform>(*soul(), soul()->x, soul()->y);
    };
    EXPECT_TRUE(resting());
    hold(vk::left, 3);
    EXPECT_TRUE(resting());

    // A platform that rises into the soul carries it; settling moves it no
    // further than its fall, which is nothing.
    const double y = soul()->y;
    floor->y -= 10;
    step();
    EXPECT_EQ(soul()->y_grav, 0);
    EXPECT_EQ(soul()->y, y);
}

TEST_F(TurnTest, ABulletHitsOnceThenTheSoulIsInvincibleForSixtyFrames) {
    startTurn(mode(1, 600));
    step();
    qm::global.hp = 20;
    auto bullet = [&] { return rt::instance_create<qm::par_attack>(soul()->x, soul()->y); };
    auto* faint = bullet();
    faint->sprite_index = rt::sprite_find("spr_pellet");
    faint->image_alpha = 0.5;  // fading: harmless and kept
    step();
    EXPECT_EQ(qm::global.hp, 20);
    EXPECT_FALSE(faint->destroyed());
    faint->destroy();

    auto* first = bullet();
    first->sprite_index = rt::sprite_find("spr_pellet");
    const int firstId = first->id;
    step();
    EXPECT_GE(qm::global.hp, 16);
    EXPECT_LE(qm::global.hp, 18);
    EXPECT_EQ(e.find(firstId), nullptr);
    EXPECT_EQ(soul()->damaged, 1);
    EXPECT_EQ(rt::instance_number<qm::obj_shaker>(), 1);
    const double after = qm::global.hp;

    auto* second = bullet();
    second->sprite_index = rt::sprite_find("spr_pellet");
    const int secondId = second->id;
    step(59);  // passes through, not removed
    EXPECT_EQ(qm::global.hp, after);
    EXPECT_NE(e.find(secondId), nullptr);
    EXPECT_EQ(soul()->damaged, 1);
    step();  // sixty frames after the hit the invincibility ends, and it hurts
    EXPECT_LT(qm::global.hp, after);
    EXPECT_EQ(e.find(secondId), nullptr);
}

TEST_F(TurnTest, InTheThreeGhostBattleABulletCostsMoreThanAHazardLine) {
    struct Case {
        bool line;
        double low, high;
    };
    for (const Case& c : std::vector<Case>{{false, 7, 15}, {true, 2, 4}}) {
        startTurn(mode(3, 600), "斯密祈", 1);
        step();
        soul()->damaged = 0;  // its attacks start with the soul invincible
        soul()->alarm[0] = 0;
        qm::global.hp = 50;
        rt::GameObject* b = c.line ? static_cast<rt::GameObject*>(rt::instance_create<qm::par_hazardline>(soul()->x, soul()->y))
                                   : rt::instance_create<qm::par_attack>(soul()->x, soul()->y);
        b->sprite_index = rt::sprite_find("spr_pellet");
        const int id = b->id;
        step();
        EXPECT_GE(50 - qm::global.hp, c.low);
        EXPECT_LE(50 - qm::global.hp, c.high);
        EXPECT_EQ(e.find(id) == nullptr, !c.line);
    }
}

TEST_F(TurnTest, AHitShakesTheViewOnceAndPutsItBack) {
    startTurn(mode(1, 600));
    step();
    for (int i = 0; i < 3; ++i) {
        soul()->damaged = 0;
        qm::HeartHit(*soul(), 1);  // three hits in one frame: one shake
    }
    EXPECT_EQ(rt::instance_number<qm::obj_shaker>(), 1);
    std::vector<double> seen;
    for (int f = 0; f < 40; ++f) {
        step();
        seen.push_back(e.view().xport);
    }
    EXPECT_NE(*std::min_element(seen.begin(), seen.end()), 0);
    EXPECT_EQ(seen.back(), 0);
    EXPECT_FALSE(rt::instance_exists<qm::obj_shaker>());
}

}  // namespace battle_test
