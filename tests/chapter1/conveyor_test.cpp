// The conveyor room: Kestrin's explanation and reminder, the belts' push,
// the green switch that Confirm works and the blue lever that ends it.
#include "chapter1/conveyor.h"
#include "chapter1/lasers.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "scenes/scene_texts.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

class Conveyor : public OverworldTest {
protected:
    bool playing(const char* sound) { return rt::audio_is_playing(rt::sound_find(sound)); }
    std::vector<double> belts() {
        std::vector<double> out;
        for (auto* b : e.all<qm::obj_conveyor_belt>()) out.push_back(b->direction());
        return out;
    }
    // Into the room after the explanation.
    void enterExplained() {
        global.flag[8] = 1;
        enter(qm::room_mines12, "A");
    }
};

TEST_F(Conveyor, OnTheFirstEntryKestrinExplainsThenRemindsWithHerLastThreePages) {
    enter(qm::room_mines12, "A");
    step(3);
    ASSERT_TRUE(qm::writer_exists());
    EXPECT_TRUE(global.msg[6].ends_with("/%"));  // her seventh page closes the box
    EXPECT_EQ(global.facechoice, 1);
    const std::vector<double> before = belts();
    closeText();
    step(2);
    EXPECT_EQ(global.flag[8], 1);
    EXPECT_EQ(belts(), before);  // paging her explanation reversed nothing

    auto* talk = rt::instance_first<qm::obj_kestrinmines12>();
    placePlayer(talk->x + 10, talk->y - 1, 90);  // right below her talk point, facing it
    step();
    press(kZ);
    ASSERT_TRUE(qm::writer_exists());
    const auto& explained = qm::scene_text("conveyor.explain");
    EXPECT_EQ(global.msg[0], explained[4]);
    EXPECT_EQ(global.msg[2], explained[6]);
    EXPECT_NE(belts(), before);  // the press that opened her box reversed the belts
}

// A belt at (160, 140) runs east; the room's corner is open floor to its west.
TEST_F(Conveyor, ABeltCarriesThePlayerThreePixelsAFrameButNeverIntoAWall) {
    struct Case {
        const char* what;
        double x, y;
        bool box;
        double movedBy;
    };
    const std::vector<Case> cases = {
        {"on the top lane", 172, 120, false, 9},
        {"with a text box open", 172, 120, true, 9},
        {"off the belts", 100, 120, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterExplained();
        if (c.box) {
            global.msg[0] = "* ....../%";
            qm::writer_create(0, 0);
        }
        placePlayer(c.x, c.y, 270);
        step(3);  // within one belt: two at once carry twice as far
        EXPECT_EQ(player().x, c.x + c.movedBy);
        qm::writer_destroy_all();
    }
}

TEST_F(Conveyor, ABeltRunningIntoAWallStopsThePlayerAtTheWall) {
    const int room = buildRoom(100, 100, {{"obj_conveyor_belt", 80, 100, {{"direction", "0"}}}, wall(120, 80, 20, 60)});
    enter(room);
    placePlayer(100, 100, 270);
    step(20);
    EXPECT_LE(player().bbox_right(), 120);
    EXPECT_FALSE(player().wallAt(0, 0));
}

TEST_F(Conveyor, AfterTheExplanationEveryConfirmReversesEveryBeltUnlessABattleIsStarting) {
    enterExplained();
    const std::vector<double> placed = belts();
    auto* lever = rt::instance_first<qm::obj_green_lever>();
    press(kZ);
    for (size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(belts()[i], placed[i] == 0 ? 180 : 0);
    EXPECT_EQ(lever->on, 1);
    EXPECT_TRUE(playing("snd_noise"));
    step();
    EXPECT_EQ(lever->image_index, 5);
    press(kZ);
    EXPECT_EQ(belts(), placed);

    rt::engine().createByName("obj_battlewarning", 0, 0);
    press(kZ);
    EXPECT_EQ(belts(), placed);
}

TEST_F(Conveyor, TheBlueLeverPutsTheBlueLasersOutAndTheBeltsStayAsTheyAre) {
    enterExplained();
    placePlayer(470, 260, 90);  // right below the lever
    step();
    press(kZ);
    const std::vector<double> reversed = belts();
    EXPECT_EQ(global.flag[8], 2);
    EXPECT_TRUE(playing("snd_win"));
    step();
    for (auto* l : e.all<qm::obj_lasers>())
        if (l->index == 1) {
            EXPECT_EQ(l->image_index, 3);
        }
    press(kZ);
    EXPECT_EQ(belts(), reversed);

    // Later visits: no Kestrin, both levers pulled, the belts as placed.
    enter(qm::room_mines13, "B");
    enter(qm::room_mines12, "B");
    EXPECT_TRUE(instances_of("obj_kestrinmines12").empty());
    step();
    EXPECT_EQ(rt::instance_first<qm::obj_green_lever>()->image_index, 5);
    EXPECT_EQ(rt::instance_first<qm::obj_blue_lever2>()->image_index, 3);
    press(kZ);
    for (auto* b : e.all<qm::obj_conveyor_belt>()) EXPECT_EQ(b->direction(), b->ystart == 220 ? 180 : 0);
}

// From the lever the way up behind the blue lasers leads to the exit,
// whichever way the belts run.
TEST_F(Conveyor, FromTheBlueLeverTheExitIsReachable) {
    enterExplained();
    placePlayer(470, 260, 90);
    step();
    press(kZ);
    hold({kRight}, 10);
    for (int i = 0; i < 120 && rt::room() == qm::room_mines12; ++i) hold({kUp}, 1);
    for (int i = 0; i < 60 && rt::room() == qm::room_mines12; ++i) hold({kRight}, 1);
    step(30);
    EXPECT_EQ(rt::room(), qm::room_mines13);
}

}  // namespace
}  // namespace ow_test
