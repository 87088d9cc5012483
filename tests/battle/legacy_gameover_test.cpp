// The older ends: the earlier game over reloads or goes back, the game
// ender waits for its taunt, the earlier dust drifts only over a cloud.
#include "battle/dust.h"
#include "battle/gameover.h"
#include "battle/legacy_gameover.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "shell/legacy_gamestart.h"
#include "tests/battle/fixture.h"

namespace battle_test {

using qm::global;

// Each test begins an ordinary battle, then creates the older ending object by hand and steps
// until its effect shows in the room, the quit request or the instance list. Positions and the
// room to return to are read from globals, so they are set before the object is created.
TEST_F(BattleTest, TheEarlierGameOverReturnsToTheRoomWithUnpersist) {
    begin("Sadshroom");
    qm::legacy_global.myxb = 100;
    qm::legacy_global.myyb = 200;
    global.currentroom = qm::room_mines4;
    auto* over = rt::instance_create<qm::obj_gameover>(0, 0);
    over->unpersist = 1;
    auto* bg = rt::instance_first<qm::obj_gameoverbg>();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->x, 100);
    EXPECT_EQ(bg->y, 200);
    step(2);
    EXPECT_EQ(e.room(), qm::room_mines4);
}

TEST_F(BattleTest, TheGameEnderTauntsThenEnds) {
    begin("Sadshroom");
    // The battle's own text would count as the taunt, and a step can bring up a new writer, so
    // this repeats until none is left.
    while (qm::writer_exists()) {
        qm::writer_destroy_all();
        step();
    }
    auto* ender = rt::instance_create<qm::obj_gameender>(0, 0);
    step(29);
    EXPECT_FALSE(qm::writer_exists());
    step(2);
    EXPECT_EQ(ender->said, 1);
    EXPECT_TRUE(qm::writer_exists());
    EXPECT_FALSE(e.quitRequested());
    // The game ends only once the taunt's writer is gone.
    qm::writer_destroy_all();
    step(2);
    EXPECT_TRUE(e.quitRequested());
}

TEST_F(BattleTest, EarlierDustLivesOnlyOverACloudAndDriftsUp) {
    begin("Sadshroom");
    const int alone = rt::instance_create<qm::obj_vapor>(5, 5)->id;  // looked up by id: freed once gone
    step();
    EXPECT_EQ(e.find(alone), nullptr);
    qm::create_vaporizer(320, 160, rt::sprite_find("spr_pixwht"));
    auto* grain = rt::instance_create<qm::obj_vapor>(320, 160);
    grain->drift = 1;
    step();
    ASSERT_FALSE(grain->destroyed());
    // With a drift of 1, a frame moves the grain 1 right and 2 up and takes 0.05 off its alpha.
    EXPECT_EQ(grain->x, 321);
    EXPECT_EQ(grain->y, 158);
    EXPECT_NEAR(grain->image_alpha, 0.95, 1e-9);
    const int id = grain->id;
    // Twenty more frames at 0.05 use up the remaining 0.95.
    step(20);
    EXPECT_EQ(e.find(id), nullptr);
}

}  // namespace battle_test
