// Varero's attacks: the purple conversion's timeline with and without the
// cymbal, the hexagons' lines, and the touch rule every shape shares.
#include <set>

#include "attacks/varero/four_hexagons.h"
#include "attacks/varero/hexagon_snake.h"
#include "attacks/varero/pentagons.h"
#include "attacks/varero/purple.h"
#include "battle/controller.h"
#include "battle/named.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "tests/battle/script_fixture.h"

namespace battle_test {
namespace {

using qm::global;

// Frames from the script to the conversion (soul mode 2) and to the turn's end.
struct Timeline {
    int conversion = -1, end = -1;
};

class Conversion : public ScriptTest {
protected:
    // `cymbal`: what happens to the cymbal once it has started at frame 10.
    Timeline run(const std::function<void(int)>& cymbal) {
        startScript("库铂", "atk_varero_0");
        Timeline t;
        for (int f = 1; f <= 400 && ctl().stage == 8; ++f) {
            step();
            cymbal(f);
            if (t.conversion < 0 && global.soulmode == 2) t.conversion = f;
            if (ctl().stage != 8) t.end = f;
        }
        return t;
    }
    static int cymbalSound() { return qm::snd("mus_cymbal"); }
};

TEST_F(Conversion, WithoutTheCymbalItComesAtFrameThirtyAndTheTurnEndsSixtyLater) {
    const Timeline t = run([](int f) {
        if (f == 10) rt::audio_stop_sound(cymbalSound());
    });
    EXPECT_EQ(t.conversion, 30);
    EXPECT_EQ(t.end, 90);
    EXPECT_EQ(rt::engine().view().xport, 0);
    EXPECT_EQ(rt::engine().view().yport, 0);
    EXPECT_EQ(events("sound").size() > 0, true);
}

TEST_F(Conversion, ItWaitsForTheCymbalToEnd) {
    const Timeline t = run([](int) {});
    const int length = int(std::ceil(rt::engine().sounds.get(cymbalSound()).length * 30));
    EXPECT_GE(t.conversion, 10 + length);
    EXPECT_LE(t.conversion, 10 + length + 2);
    EXPECT_EQ(t.end, t.conversion + 60);
}

// A cymbal that never ends (held paused) is waited for no longer than its length.
TEST_F(Conversion, AHeldCymbalIsWaitedForAtMostItsLength) {
    const Timeline t = run([](int f) {
        if (f == 12) rt::audio_pause_sound(cymbalSound());
    });
    const int length = int(std::ceil(rt::engine().sounds.get(cymbalSound()).length * 30));
    EXPECT_GT(t.conversion, 30);
    EXPECT_LE(t.conversion, 10 + length + 2);
}

TEST_F(ScriptTest, TheSnakeSetsOffThirteenFramesApartAndClimbsOneLineAtTheEnd) {
    startScript("库铂", "atk_varero_4");
    auto hexes = all<qm::obj_varero_hexagon_2>();
    ASSERT_EQ(hexes.size(), 7u);
    std::vector<int> activeAt(7, -1);
    activeAt[0] = 0;
    double climbedTo = -1;
    for (int f = 1; f <= 120; ++f) {
        global.hp = 99;
        step();
        for (size_t i = 0; i < 7; ++i)
            if (activeAt[i] < 0 && hexes[i]->active == 1) activeAt[i] = f;
        if (climbedTo < 0 && hexes[0]->heading == 180) climbedTo = hexes[0]->y;
    }
    for (int i = 0; i < 7; ++i) EXPECT_EQ(activeAt[size_t(i)], 13 * i);
    EXPECT_EQ(climbedTo, 320);  // from the bottom line onto the middle one
}

TEST_F(ScriptTest, EachPairOfTheFourHexagonsTakesTwoDifferentLines) {
    startScript("库铂", "atk_varero_5");
    auto* four = e.first<qm::obj_fourhexs>();
    ASSERT_NE(four, nullptr);
    int picks = 0;
    for (int f = 1; f <= 210 && ctl().stage == 8; ++f) {
        global.hp = 99;
        const bool picking = four->alarm[0] == 1;
        step();
        if (!picking) continue;
        ++picks;
        for (const auto& pair : four->hex_y) {
            EXPECT_NE(pair[0], pair[1]);
            for (double y : pair) EXPECT_TRUE(y == 278 || y == 320 || y == 362) << y;
        }
    }
    EXPECT_GE(picks, 2);
}

// A shape hurts by touch, 1 to 3, and stays; the invincibility that follows
// keeps it from hurting again for 60 frames.
TEST_F(ScriptTest, AShapeHurtsOnceByTouchStaysAndWaitsOutTheInvincibility) {
    startScript("库铂", "atk_varero_1");
    soul()->moving = 0;
    auto* p = all<qm::obj_varero_pentagon_1>().front();
    const double hp = global.hp;
    p->x = soul()->x;
    p->y = soul()->y;
    p->add = -3;  // holds still
    step();
    EXPECT_FALSE(p->destroyed());
    const double lost = hp - global.hp;
    EXPECT_GE(lost, 1);
    EXPECT_LE(lost, 3);
    step(58);
    EXPECT_EQ(hp - global.hp, lost);
    step(3);
    EXPECT_GT(hp - global.hp, lost);
}

// Without a soul the shapes, and every bullet, do nothing.
TEST_F(ScriptTest, AFrameWithoutASoulLeavesTheShapesHarmless) {
    startScript("库铂", "atk_varero_4");
    soul()->destroy();
    const double hp = global.hp;
    step(40);
    EXPECT_EQ(global.hp, hp);
}

}  // namespace
}  // namespace battle_test
