// A battle played with the gamepad alone: the d-pad and A through the menu,
// A on the attack bar, the d-pad moving the soul.
#include "battle/attack_bar.h"
#include "tests/battle/fixture.h"

namespace battle_test {

using rt::PadButton;

class GamepadBattle : public BattleTest {
protected:
    void pad(PadButton b) {
        e.input.padButton(b, true);
        step();
        e.input.padButton(b, false);
        step();
    }
    void padHold(PadButton b, int frames) {
        e.input.padButton(b, true);
        step(frames);
        e.input.padButton(b, false);
    }
};

TEST_F(GamepadBattle, TheMenuTheAttackBarAndTheSoulAnswerThePad) {
    begin("Sadshroom");  // one hit leaves it standing
    step(2);
    // Right to ACT and back Left to FIGHT, then A on it and A on the monster.
    pad(PadButton::DpRight);
    EXPECT_EQ(heart().menuselect[0], 1);
    pad(PadButton::DpLeft);
    EXPECT_EQ(heart().menuselect[0], 0);
    pad(PadButton::A);
    pad(PadButton::A);
    qm::obj_aim* aim = rt::instance_first<qm::obj_aim>();
    ASSERT_NE(aim, nullptr);
    stepUntil([&] { return aim->x >= 300; }, 80);
    const double before = slot(1)->hp;
    pad(PadButton::A);
    stepUntil([] { return rt::instance_exists<qm::obj_dmg>(); }, 120);
    EXPECT_LT(slot(1)->hp, before);

    // A reads its words; then the soul goes where the d-pad points.
    ASSERT_GT(stepUntil([&] { return ctl().stage == 7; }, 120), 0);
    for (int i = 0; i < 100 && ctl().stage != 8; ++i) pad(PadButton::A);
    ASSERT_GT(stepUntil([&] { return soul() && soul()->moving == 1; }, 60), 0);
    const double x = soul()->x;
    padHold(PadButton::DpLeft, 4);
    EXPECT_LT(soul()->x, x);
    const double left = soul()->x;
    padHold(PadButton::DpRight, 8);
    EXPECT_GT(soul()->x, left);
}

}  // namespace battle_test
