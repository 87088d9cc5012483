// Zivad's attacks: the spike shuffle with its one safe spike and its odds,
// the controllers a turn leaves behind, the spike-wall cages, the rising
// platforms and the railway under them.
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "attacks/zivad/platforms.h"
#include "attacks/zivad/railway.h"
#include "attacks/zivad/spike_walls.h"
#include "attacks/zivad/spikes.h"
#include "battle/controller.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "tests/battle/script_fixture.h"

namespace battle_test {
namespace {

using qm::global;
using qm::obj_zivad_spike;
using qm::obj_zivad_spike_dispencer;

std::vector<obj_zivad_spike*> spikes(rt::Engine& e) { return e.all<obj_zivad_spike>(); }

TEST_F(ScriptTest, TheSpikesShuffleSevenTimesThenFallWithTheSafeOneShown) {
    startScript("丝枷特", "atk_zivad_1");
    auto s = spikes(e);
    ASSERT_EQ(s.size(), 4u);
    int safe = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s[size_t(i)]->x, 245 + 40 * i);
        EXPECT_EQ(s[size_t(i)]->y, 255);
        safe += s[size_t(i)]->skip == 1;
    }
    EXPECT_EQ(safe, 1);
    auto* d = e.first<obj_zivad_spike_dispencer>();
    std::vector<int> shuffles;
    double lastRow = d->random_x, flips = 0;
    int fall = -1;
    for (int f = 1; f <= 270 && ctl().stage == 8; ++f) {
        global.hp = 99;
        step();
        d = e.first<obj_zivad_spike_dispencer>();  // gone with the turn
        if (!d) break;
        if (d->flips != flips) {
            flips = d->flips;
            shuffles.push_back(f);
            EXPECT_NE(d->random_x, lastRow);
            lastRow = d->random_x;
        }
        if (fall < 0 && !spikes(e).empty() && spikes(e).front()->falling == 1) fall = f;
    }
    EXPECT_EQ(shuffles, (std::vector<int>{60, 75, 90, 105, 120, 135, 150}));
    EXPECT_EQ(fall, 186);
}

TEST_F(ScriptTest, TheSafeSpikeNeverHurtsAndADeadlyOneHurtsOnceAndGoes) {
    startScript("丝枷特", "atk_zivad_1");
    soul()->moving = 0;
    for (obj_zivad_spike* s : spikes(e)) {
        s->x = soul()->x - 15;
        s->y = soul()->y - 12;
        s->dispenser = rt::noone;  // no shuffle moves them away
    }
    obj_zivad_spike* safe = nullptr;
    for (obj_zivad_spike* s : spikes(e))
        if (s->skip == 1) safe = s;
    const double hp = global.hp;
    step(3);
    EXPECT_FALSE(safe->destroyed());
    EXPECT_EQ(spikes(e).size(), 3u);  // the one that hurt is gone, the others wait out the invincibility
    EXPECT_GE(hp - global.hp, 2);
    EXPECT_LE(hp - global.hp, 4);
}

TEST_F(ScriptTest, TheSafeSpikesOddsHalveFromTheLeft) {
    begin("丝枷特");
    std::array<int, 4> safe{};
    constexpr int kRuns = 800;
    for (int run = 0; run < kRuns; ++run) {
        qm::attack_run("atk_zivad_1");
        for (obj_zivad_spike* s : spikes(e)) {
            if (s->skip == 1) safe[size_t(s->index)]++;
            s->destroy();
        }
        rt::instance_destroy_all<obj_zivad_spike_dispencer>();
        step();
    }
    const double expected[4] = {0.5, 0.25, 0.125, 0.125};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(double(safe[size_t(i)]) / kRuns, expected[i], 0.05) << i;
}

// The controllers a turn leaves behind are gone with the turn's end, and a
// spike follows only the dispenser of its own turn.
TEST_F(ScriptTest, TheTurnsControllersLeaveWithItsEnd) {
    startScript("丝枷特", "atk_zivad_3");
    ASSERT_EQ(rt::instance_number<qm::obj_borders_window>(), 1);
    step(2);
    ctl().alarm[0] = 1;
    step();
    EXPECT_NE(ctl().stage, 8);
    EXPECT_EQ(rt::instance_number<qm::obj_borders_window>(), 0);
    step();
    EXPECT_EQ(rt::instance_number<qm::obj_zivad_gravityplatform>(), 0);
    EXPECT_EQ(rt::instance_number<qm::obj_zivad_borderplatform>(), 0);
}

TEST_F(ScriptTest, ASpikeFollowsTheDispenserOfItsOwnTurn) {
    startScript("丝枷特", "atk_zivad_1");
    const int old = e.first<obj_zivad_spike_dispencer>()->id;
    ctl().alarm[0] = 1;
    step();
    EXPECT_EQ(e.find(old), nullptr);
    step();
    EXPECT_TRUE(spikes(e).empty());
    ctl().turnStart();  // slot 1's probe runs the shuffle again
    auto* fresh = e.first<obj_zivad_spike_dispencer>();
    ASSERT_NE(fresh, nullptr);
    for (obj_zivad_spike* s : spikes(e)) EXPECT_EQ(s->dispenser, fresh->id);
}

TEST_F(ScriptTest, TheSoulRestsOnTheFloorAndARisingPlatformLiftsIt) {
    startScript("丝枷特", "atk_zivad_3");
    global.hp = 99;
    soul()->x = 230;  // beside every platform's column
    step(30);
    ASSERT_NE(soul(), nullptr);
    EXPECT_EQ(soul()->y_grav, 0);  // standing on the floor, not falling for ever
    const double resting = soul()->y;
    EXPECT_LE(resting, 385 - soul()->sprite_yoffset());
    soul()->x = 270;  // over the left pair, which comes up through the floor at about frame 35
    step(20);
    EXPECT_LT(soul()->y, resting);
}

class CageTest : public ScriptTest {
protected:
    // Steps until a wall costs the soul 1 to 3 HP; false if none does.
    bool untilAWallHurts(int limit) {
        const double hp = global.hp;
        if (stepUntil([&] { return global.hp < hp; }, limit) < 0) return false;
        EXPECT_GE(hp - global.hp, 1);
        EXPECT_LE(hp - global.hp, 3);
        return true;
    }
};

TEST_F(CageTest, TheDriftingSoulMeetsAWallOfTheCageAndIsPutBackInItsMiddle) {
    startScript("丝枷特", "atk_zivad_2");
    auto* p = e.first<qm::obj_zivad_spikeplatform>();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(untilAWallHurts(60));
    EXPECT_NEAR(soul()->x, p->x, 3);  // back in the middle, give or take the frame's slide
    EXPECT_EQ(soul()->damaged, 1);
}

TEST_F(CageTest, TheUpsideDownCageSlidesApartFromItsPlatformAndAWallPutsTheSoulUnderIt) {
    startScript("丝枷特", "atk_zivad_4");
    auto* p = e.first<qm::obj_zivad_spikeplatform_2>();
    auto* w = e.first<qm::obj_zivad_spikewalls_2>();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(p->y, 340);
    step(5);
    EXPECT_EQ(p->x, 300);  // 4 px a frame to the left
    EXPECT_EQ(w->x, 340);  // and the walls as fast to the right
    soul()->moving = 0;
    soul()->x = w->x;
    ASSERT_TRUE(untilAWallHurts(20));
    EXPECT_NEAR(soul()->x, p->x, 4);
}

TEST_F(ScriptTest, TheRailwaysSleepersSlideUpAndStartAgainEveryTwentyFrames) {
    begin("丝枷特");
    auto* bg = e.first<qm::obj_railway_battlebg>();
    ASSERT_NE(bg, nullptr);
    const double off = bg->off;
    // How far the phase went on, 0 up to 1, however it wrapped.
    auto went = [&] {
        const double d = std::fmod(bg->off - off + 1, 1);
        return std::min(d, 1 - d);
    };
    step(10);
    EXPECT_NEAR(went(), 0.5, 1e-9);
    step(10);
    EXPECT_NEAR(went(), 0, 1e-9);
}

}  // namespace
}  // namespace battle_test
