// The spear tutorial, step by step: the spear the frozen soul cannot stop,
// the companion's six pages, the shield, and the three spears it blocks.
#include "attacks/tutorial.h"
#include "core/room_table.h"
#include "tests/battle/fixture.h"

namespace battle_test {

namespace vk = rt::vk;

class TutorialTest : public BattleTest {
protected:
    // Presses Z until the stage is 8 again after the shout or the speech.
    void readOn() {
        for (int i = 0; i < 300 && ctl().stage != 8; ++i) {
            step(3);
            press(kZ);
        }
        ASSERT_EQ(ctl().stage, 8);
    }
    bool spear() { return rt::instance_exists<qm::obj_kestrin_spear>(); }
};

TEST_F(TutorialTest, TheFirstSpearHitsThenTheShieldBlocksTheRest) {
    qm::global.hp = 20;
    begin("Kestrin tutorial");
    readOn();  // the shout
    EXPECT_TRUE(writers().empty());
    ASSERT_GT(stepUntil([&] { return spear(); }, 30), 0);
    auto* s = rt::instance_first<qm::obj_kestrin_spear>();
    EXPECT_EQ(s->image_angle, 270);
    EXPECT_EQ(s->x, soul()->x);
    stepUntil([&] { return !spear(); }, 200);
    EXPECT_EQ(qm::global.hp, 16);  // soul mode 0: it cannot be blocked

    // Her speech: six pages in her bubble, the monsters speak.
    ASSERT_GT(stepUntil([&] { return !writers().empty(); }, 30), 0);
    EXPECT_EQ(ctl().stage, 7);
    EXPECT_EQ(writers()[0]->mystring.size(), 6u);
    EXPECT_TRUE(slot(1)->bubble()->visible);
    readOn();
    step(2);  // the spears' dispenser comes once the speech is gone
    EXPECT_EQ(qm::global.soulmode, 1);

    // From above: the shield faces up from the start.
    stepUntil([&] { return !spear(); }, 200);
    EXPECT_EQ(qm::global.hp, 16);
    // From the right and from the left: turned with a press each.
    ASSERT_GT(stepUntil([&] { return spear(); }, 10), 0);
    press(vk::right);
    stepUntil([&] { return !spear(); }, 200);
    ASSERT_GT(stepUntil([&] { return spear(); }, 10), 0);
    press(vk::left);
    stepUntil([&] { return !spear(); }, 200);
    EXPECT_EQ(qm::global.hp, 16);

    const int frames = stepUntil([&] { return e.room() == qm::room_area1_2; }, 60);
    EXPECT_GT(frames, 15);  // the half-second wait, then the fade
    EXPECT_EQ(qm::global.flag[0], 1);
}

TEST_F(TutorialTest, AnUnblockedShieldSpearCostsFourAndTheSequenceGoesOn) {
    qm::global.hp = 20;
    begin("Kestrin tutorial");
    readOn();
    stepUntil([&] { return !writers().empty(); }, 300);
    readOn();
    stepUntil([&] { return !spear(); }, 200);  // blocked from above
    ASSERT_GT(stepUntil([&] { return spear(); }, 10), 0);
    soul()->damaged = 0;
    soul()->alarm[0] = 0;
    const double before = qm::global.hp;
    stepUntil([&] { return !spear(); }, 200);  // the shield still faces up: a hit
    EXPECT_EQ(qm::global.hp, before - 4);
    EXPECT_GT(stepUntil([&] { return e.room() == qm::room_area1_2; }, 200), 0);
    EXPECT_EQ(qm::global.flag[0], 1);
}

TEST_F(TutorialTest, ItsOwnStatusLineReplacesTheControllers) {
    begin("Kestrin tutorial");
    step();
    int hp = 0, lv = 0;
    for (const rt::DrawCommand& c : e.draw.commands)
        if (auto* t = std::get_if<rt::DrawText>(&c.op)) {
            hp += t->text == "20 / 20";
            lv += t->text == "   LV 1";
            if (t->text == "20 / 20") {
                EXPECT_EQ(t->y, 412);
            }
        }
    EXPECT_EQ(hp, 1);
    EXPECT_EQ(lv, 1);
}

}  // namespace battle_test
