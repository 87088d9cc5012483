// The spear tutorial, step by step: the spear the frozen soul cannot stop,
// the companion's six pages, the shield, and the three spears it blocks.
#include <set>

#include "attacks/tutorial.h"
#include "core/room_table.h"
#include "runtime/render.h"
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

// Her black letters stand on her white bubble: the typed shout has both
// dark and light pixels where it is written.
TEST_F(TutorialTest, TheShoutIsReadableOverTheBattle) {
    begin("Kestrin tutorial");
    step(20);
    ASSERT_EQ(writers().size(), 1u);
    ASSERT_GT(writers()[0]->stringpos, 4);
    rt::Renderer renderer(e.sprites, e.fonts);
    rt::Image canvas;
    renderer.render(e.draw, canvas);
    int dark = 0, light = 0;
    for (int y = 125; y < 150; ++y)
        for (int x = 415; x < 520; ++x) {
            const uint32_t p = canvas.at(x, y);
            const int sum = int(p & 0xff) + int(p >> 8 & 0xff) + int(p >> 16 & 0xff);
            dark += sum < 150;
            light += sum > 450;
        }
    EXPECT_GT(dark, 30);
    EXPECT_GT(light, 300);
}

// However the player presses, each of the six pages of her speech reaches
// its end on the screen before the spears come; a Confirm in the frame that
// types a page's closing mark is no page end.
class TutorialPresses : public TutorialTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialPresses, ConfirmAtAnyFrameShowsEveryPageOfTheSpeech) {
    const int every = GetParam();  // frames between two presses
    begin("Kestrin tutorial");
    readOn();
    ASSERT_GT(stepUntil([&] { return !writers().empty(); }, 300), 0);
    std::set<int> ended;  // pages seen whole on the screen
    for (int f = 0; f < 2000 && ctl().stage == 7; ++f) {
        if (f % every == 0)
            press(kZ);
        else
            step();
        for (qm::OBJ_WRITER* w : writers())
            if (w->halt != 0 || (w->stringno == 5 && w->stringpos >= w->pageLength())) ended.insert(int(w->stringno));
    }
    EXPECT_EQ(ctl().stage, 8);
    EXPECT_EQ(ended, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

INSTANTIATE_TEST_SUITE_P(EveryFewFrames, TutorialPresses, ::testing::Values(1, 2, 3, 4, 5, 7));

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
