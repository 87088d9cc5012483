// The earlier soul: free inside the box's edges, on its rows, columns and
// grid, and every bullet costing 2 to 4 HP; Vill, the older battle's mole.
#include "battle/bullets.h"
#include "battle/legacy_soul.h"
#include "battle/legacy_vill.h"
#include "core/writer_link.h"
#include "tests/battle/fixture.h"

namespace battle_test {

using qm::global;

// This fixture swaps the battle's usual soul for the earlier one, and its tests then move it with
// held or pressed keys and compare its place with the box's edges. The mode is read from
// global.soulmode, so make() sets it before it creates the soul, and it ends with one step so the
// soul has run a frame before it is handed out.
class EarlierSoul : public BattleTest {
protected:
    qm::obj_heartmove_new* make(double mode) {
        begin("Sadshroom");
        rt::instance_destroy_all<qm::obj_heartmove>();
        global.soulmode = mode;
        auto* s = rt::instance_create<qm::obj_heartmove_new>(box().x1 + 100, box().y1 - 60);
        step();
        return s;
    }
};

TEST_F(EarlierSoul, FreeMovementStopsFourPixelsFromTheBoxEdges) {
    auto* s = make(0);
    hold(rt::vk::left, 80);
    // Four pixels of margin plus 8, half of the 16 pixel heart, as x and y are its middle. The
    // lower edge works out the same: -4 - 16 + 8 = -12.
    EXPECT_EQ(s->x, box().x1 + 4 + 8);
    hold(rt::vk::down, 80);
    EXPECT_EQ(s->y, box().y1 - 4 - 16 + 8);
}

TEST_F(EarlierSoul, RowsColumnsAndTheGridTakeOneLineAPress) {
    struct Case { double mode; int key; double dx, dy; };
    for (const Case c : {Case{1, rt::vk::down, 0, 42}, Case{1.5, rt::vk::right, 42, 0}, Case{1.75, rt::vk::up, 0, -42},
                         Case{1.75, rt::vk::left, -42, 0}}) {
        SCOPED_TRACE(c.mode);
        auto* s = make(c.mode);
        step(30);
        const double mx = (box().x1 + box().wd) / 2, my = box().y1 - box().ht / 2;
        // In mode 1 x is not bound to a line, so it is left unchecked; the same goes for y in mode
        // 1.5.
        if (c.mode != 1) {
            EXPECT_EQ(s->x, mx);
        }
        if (c.mode != 1.5) {
            EXPECT_EQ(s->y, my);
        }
        press(c.key);
        press(c.key);  // the second press finds the end of the lines
        press(c.key);
        step(30);
        if (c.dx != 0) {
            EXPECT_EQ(s->x, mx + c.dx);
        }
        if (c.dy != 0) {
            EXPECT_EQ(s->y, my + c.dy);
        }
    }
}

TEST_F(EarlierSoul, EveryBulletCostsTwoToFourAndIsGone) {
    auto* s = make(0);
    global.hp = 20;
    auto* bullet = rt::instance_create<qm::par_attack>(s->x, s->y);
    bullet->sprite_index = rt::sprite_find("spr_pellet");
    const int id = bullet->id;
    step();
    EXPECT_EQ(rt::engine().find(id), nullptr);  // removed by its hit
    // From 20 HP, a loss of 2 to 4 leaves 16 to 18.
    EXPECT_GE(global.hp, 16);
    EXPECT_LE(global.hp, 18);
}

}  // namespace battle_test

namespace battle_test {

TEST_F(BattleTest, VillTeachesInHisBubbleAndHisFaceFollowsTheText) {
    begin("Sadshroom");
    // Text from the battle's start would be taken for his, so it is cleared until no writer comes
    // back.
    while (qm::writer_exists()) {
        qm::writer_destroy_all();
        step();
    }
    auto* vill = rt::instance_create<qm::obj_vill_battle>(400, 160);
    EXPECT_EQ(vill->hp, 80);
    EXPECT_EQ(vill->def, 20);
    // He keeps his bubble as an instance id, which has to be looked up.
    auto* bubble = e.find(vill->bubble);
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->visible);
    step(2);
    EXPECT_TRUE(qm::writer_exists());
    EXPECT_TRUE(bubble->visible);
    qm::global.faceemotion = 2;
    step();
    EXPECT_EQ(vill->image_index, 2);
    qm::writer_destroy_all();
    // The bubble shows only while there is text, so it hides once the writer is gone.
    step(2);
    EXPECT_FALSE(bubble->visible);
}

}  // namespace battle_test
