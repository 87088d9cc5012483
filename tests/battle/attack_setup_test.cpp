// What every chapter-2 attack sets up in the frame it runs: the box, the
// soul's place, shield and mode, and the turn's timer.
#include <cmath>

#include "tests/battle/chapter2_fixture.h"

namespace battle_test {

namespace {

// One row per attack: the battle and script to run, then the values expected right after it. The
// box numbers are targets, not the box's current edges, so they can be read before the box has
// moved.
struct Shape {
    const char* battle;
    const char* attack;
    double x1n, y1n, htn;
    double soulX, soulY, nextdir, moving;
    double mode;
    int timer;       // the controller's alarm 0; 0 when an object of the attack sets it
    double damaged;  // 1: the attack starts with the soul invincible
};

// Some battles have several rows, each started afresh. A row with the soul at 320, 320 cannot tell
// an attack that puts it there from one that leaves it alone, because attackAlone creates it at
// that spot; 289, 289 or 320, 350 can only come from the attack.
const Shape kSetUps[] = {
    {"冰淇淋", "atk_icecream", 220, 390, 140, 320, 350, 270, 1, 1.2, 0, 0},
    {"雪宝", "atk_snowboy", 220, 390, 140, 320, 350, 270, 1, 1.2, 180, 0},
    {"Cloud Family", "atk_clouds", 220, 390, 140, 320, 320, 0, 1, 1.5, 225, 0},
    {"瞎子幽灵", "atk_blindghost", 250, 390, 140, 320, 320, 0, 1, 1, 225, 0},
    {"子猴", "atk_yeknom", 250, 390, 140, 320, 320, 0, 0, 1, 0, 0},
    {"西蒙", "atk_simon", 250, 390, 140, 320, 320, 0, 0, 1, 0, 0},
    {"笔记本电脑", "atk_laptop", 220, 390, 140, 280, 320, 0, 1, 1.6, 225, 0},
    {"丝涟", "atk_seally_1", 250, 320, 140, 320, 250, 270, 1, 1, 225, 0},
    {"丝涟", "atk_seally_2", 200, 390, 190, 320, 350, 270, 1, 1.2, 210, 0},
    {"丝涟", "atk_seally_3", 200, 390, 190, 320, 350, 90, 1, 1.2, 210, 0},
    {"比利特雷弗", "atk_rurazevudude_1", 220, 390, 140, 320, 320, 90, 1, 3, 0, 0},
    {"比利特雷弗", "atk_rurazevudude_2", 220, 390, 140, 320, 320, 90, 1, 3, 150, 0},
    {"比利特雷弗", "atk_rurazevudude_5", 220, 335, 30, 320, 320, 90, 1, 3, 150, 0},
    {"比利特雷弗", "atk_rurazevudude_6", 250, 390, 140, 289, 289, 90, 1, 3, 150, 0},
    {"比利特雷弗", "atk_rurazevudude_8", 220, 340, 30, 320, 320, 90, 1, 3, 150, 0},
    {"比利特雷弗", "atk_rurazevudude_9", 220, 390, 140, 320, 290, 90, 1, 3, 150, 0},
    {"斯密祈", "atk_zavovo_1", 220, 390, 140, 320, 320, 90, 1, 3, 270, 1},
    {"斯密祈", "atk_zavovo_3", 220, 390, 140, 320, 320, 90, 1, 3, 150, 1},
    {"斯密祈", "atk_zavovo_7", 220, 390, 180, 320, 320, 90, 1, 3, 150, 1},
    {"斯密祈", "atk_zavovo_9", 190, 390, 200, 320, 290, 90, 1, 3, 150, 1},
    {"斯密祈", "atk_zavovo_10", 220, 390, 200, 320, 290, 90, 1, 3, 0, 1},
};

}  // namespace

// No step follows attackAlone, so alarm 0 still holds its full count: 225 would already be lower
// after a frame.
TEST_F(Chapter2Test, EveryScriptShapesTheBoxSoulModeAndTurn) {
    for (const Shape& s : kSetUps) {
        SCOPED_TRACE(s.attack);
        std::string name = s.attack;
        attackAlone(s.battle, name);
        EXPECT_EQ(box().x1n, s.x1n);
        EXPECT_EQ(box().y1n, s.y1n);
        EXPECT_EQ(box().htn, s.htn);
        // A missing soul stops the whole table here, since the next lines dereference it; the
        // other checks report their row and go on.
        ASSERT_NE(soul(), nullptr);
        EXPECT_EQ(soul()->x, s.soulX);
        EXPECT_EQ(soul()->y, s.soulY);
        EXPECT_EQ(soul()->nextdir, s.nextdir);
        EXPECT_EQ(soul()->moving, s.moving);
        // The mode can be a fraction such as 1.2, so it is compared with rounding tolerance; the
        // other numbers in the table are whole and compared exactly.
        EXPECT_DOUBLE_EQ(qm::global.soulmode, s.mode);
        EXPECT_EQ(ctl().alarm[0], s.timer);
        EXPECT_EQ(soul()->damaged, s.damaged);
        EXPECT_EQ(box().my_dbox, name == "atk_blindghost" ? 5 : 4);
        // Mode 3 attacks must also bring ometer_xn to 0; a turn's end sends it back to -80.
        if (s.mode == 3) {
            EXPECT_EQ(ctl().ometer_xn, 0);
        }
    }
}

}  // namespace battle_test
