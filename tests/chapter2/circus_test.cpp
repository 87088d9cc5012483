// The circus arrival with its automatic save, the first tent's welcome and
// the games' hand-off, and the second bully scene on both routes.
#include <filesystem>

#include "chapter2/circus_guides.h"
#include "core/music.h"
#include "core/room_table.h"
#include "scenes/scene_sequencer.h"
#include "shell/saves.h"
#include "tests/chapter2/circus_fixture.h"

namespace ow_test {
namespace {

using qm::global;

class Arrival : public CircusTest {
protected:
    // Looks only for the file's presence, so it tells of a new save only while the saves folder
    // starts without file00.
    bool saved() { return fs::exists(saves.path() / "file00"); }
};

// The boxes are told apart by their order and length: 5, 5, then 2 pages. Each must be read to its
// end before the next wait, because waitForBox returns at once while a box is still open.
TEST_F(Arrival, TheGuideWalksIntoTheTentAndTheGameSavesItself) {
    enter(qm::room_forest10, "B", 0);
    ASSERT_TRUE(waitForBox());
    EXPECT_EQ(global.typer, 7);
    EXPECT_EQ(readBox(), 5);
    ASSERT_TRUE(waitForBox());
    EXPECT_EQ(one("obj_zavovo_4")->sprite_index, rt::sprite_find("spr_zavovo_front"));
    EXPECT_EQ(readBox(), 5);
    ASSERT_TRUE(waitForBox());
    EXPECT_EQ(one("obj_zavovo_4")->sprite_index, rt::sprite_find("spr_zavovo_happy"));
    EXPECT_EQ(readBox(), 2);
    EXPECT_EQ(global.move, 0);
    // Closing the last box is not the end: the player is still held and no save exists. The
    // guide's leaving, flag 22, the freed player and file00 all have to come within the next 40
    // frames.
    EXPECT_FALSE(saved());
    step(40);
    EXPECT_EQ(one("obj_zavovo_4"), nullptr);
    EXPECT_EQ(global.flag[22], 1);
    EXPECT_EQ(global.move, 1);
    EXPECT_TRUE(saved());
    EXPECT_TRUE(instances_of("obj_plotwall").empty());
    EXPECT_EQ(one("obj_zavovo_tententrance"), nullptr);
    // The save holds the arrival as done: a reload never plays it again.
    global.flag[22] = 0;
    // Flag 22 was cleared in memory just before, so a 1 after loading can come only from the file.
    // The flag must therefore be set before the save is written.
    ASSERT_EQ(qm::scr_load(), qm::LoadResult::Loaded);
    EXPECT_EQ(global.flag[22], 1);
    // Back from the tent, nothing plays and the way west is open.
    enter(qm::room_forest10, "A", 270);
    step(10);
    EXPECT_FALSE(qm::writer_exists());
    EXPECT_TRUE(instances_of("obj_zavovo_4").empty());
    EXPECT_TRUE(instances_of("obj_plotwall").empty());
}

TEST_F(Arrival, OnTheKillingRouteItOnlyMarksItselfDone) {
    global.genocide = 1;
    enter(qm::room_forest10, "B", 0);
    // Sixty frames give a box or a save time to turn up, so that finding neither means something.
    step(60);
    EXPECT_FALSE(qm::writer_exists());
    EXPECT_EQ(global.flag[22], 1);
    EXPECT_FALSE(saved());
    EXPECT_TRUE(instances_of("obj_zavovo_4").empty());
    EXPECT_TRUE(instances_of("obj_plotwall").empty());
}

// However the guide walks, the arrival ends and gives the player back.
TEST_F(Arrival, AGuideWhoMissesTheDoorStillEndsTheArrival) {
    // The guide's column and vertical speed once the talk is over, and the frames the arrival then
    // has to end. At -3 a frame, 80 frames carry him up to 240 px; at 0 his own movement can never
    // end it, hence the longer 340.
    struct Case {
        const char* name;
        double x, vspeed;
        int frames;
    } cases[] = {
        {"walks up past the door, out of the room", 100, -3, 80},
        {"stands still for ever", 250, 0, 340},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without fresh globals the first case would leave flag 22 at 1, and the second arrival
        // would not play.
        global = qm::GameGlobals{};
        enter(qm::room_forest10, "B", 0);
        for (int box = 0; box < 3; ++box) {
            ASSERT_TRUE(waitForBox());
            readBox();
        }
        step(2);
        rt::GameObject* g = one("obj_zavovo_4");
        ASSERT_NE(g, nullptr);
        // The override waits until all three boxes are gone, so the talk runs as usual and only
        // the walk to the door is disturbed.
        g->x = c.x;
        g->set_vspeed(c.vspeed);
        step(c.frames);
        EXPECT_EQ(global.flag[22], 1);
        EXPECT_EQ(global.move, 1);
        EXPECT_TRUE(instances_of("obj_zavovo_tententrance").empty());
    }
}

class FirstTent : public CircusTest {
protected:
    qm::obj_zavovo_5* guide() { return rt::instance_first<qm::obj_zavovo_5>(); }
};

TEST_F(FirstTent, TheGuideWelcomesWalksToHisPlaceAndLeavesAtTheHandOff) {
    enter(qm::room_circustent1, "A", 90);
    ASSERT_TRUE(waitForBox());
    EXPECT_EQ(readBox(), 6);
    step(150);
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->x, 40);
    EXPECT_EQ(guide()->y, 120);
    EXPECT_EQ(guide()->direction(), 0);
    EXPECT_EQ(guide()->sprite_index, rt::sprite_find("spr_zavovo_right"));
    EXPECT_EQ(global.move, 1);
    EXPECT_EQ(instances_of("obj_interactregular").size(), 1u);
    // The last game's box is still open when the hand-off comes.
    qm::global.msc = 0;
    qm::global.msg[0] = "* 一 。/%";
    qm::writer_create(0, 0);
    // The hand-off has to wait for the open box: after five frames flag 23 is still 0, and it is 1
    // two frames after the text is closed.
    qm::hand_off_to_scene("obj_zavovo_firsttent");
    step(5);
    EXPECT_EQ(global.flag[23], 0);
    closeText();
    step(2);
    EXPECT_EQ(global.flag[23], 1);
    EXPECT_TRUE(instances_of("obj_interactregular").empty());
    step(30);
    EXPECT_EQ(guide(), nullptr);
    // No guide in the tent from now on.
    enter(qm::room_circustent1, "A", 90);
    step(10);
    EXPECT_FALSE(qm::writer_exists());
    EXPECT_EQ(guide(), nullptr);
}

// Having heard the welcome does not stop it: the second entry gives all 6 pages again. With flag
// 462 set, no box opens and the guide already stands at (40, 120), the spot where the welcome's
// walk ends.
TEST_F(FirstTent, EachVisitBeforeTheGamesWelcomesAgainUnlessTheMonkeyIsMet) {
    enter(qm::room_circustent1, "A", 90);
    ASSERT_TRUE(waitForBox());
    readBox();
    enter(qm::room_circustent1, "A", 90);
    ASSERT_TRUE(waitForBox());
    EXPECT_EQ(readBox(), 6);
    global.flag[462] = 1;
    enter(qm::room_circustent1, "Battle", 90);
    step(10);
    EXPECT_FALSE(qm::writer_exists());
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->x, 40);
    EXPECT_EQ(guide()->y, 120);
    EXPECT_EQ(guide()->direction(), 0);
}

// On the killing route there is no guide, and the games' hand-off finds no
// scene to wake.
TEST_F(FirstTent, OnTheKillingRouteThereIsNoGuideAndTheHandOffDoesNothing) {
    global.genocide = 1;
    enter(qm::room_circustent1, "A", 90);
    step(10);
    EXPECT_EQ(guide(), nullptr);
    EXPECT_TRUE(instances_of("obj_interactregular").empty());
    EXPECT_TRUE(instances_of("obj_zavovo_firsttent").empty());
    // The named scene has no instance here, so the call must change nothing: flag 23 stays 0 and
    // the player keeps control.
    qm::hand_off_to_scene("obj_zavovo_firsttent");
    step(5);
    EXPECT_EQ(global.flag[23], 0);
    EXPECT_EQ(global.move, 1);
}

class SecondBullies : public CircusTest {
protected:
    // On marker C, then into the trigger.
    void startScene() {
        // While the scene is still to come, this entry puts the player at (320, 164); with flag 24
        // set the same entry gives x 20. A failed ASSERT leaves only this helper, and the calling
        // test runs on.
        enter(qm::room_forest11, "A", 0);
        ASSERT_EQ(player().x, 320);
        ASSERT_EQ(player().y, 164);
        placePlayer(336, 150, 0);
        step(2);
    }
    rt::GameObject* guide() { return one("obj_zavovo_6"); }
};

TEST_F(SecondBullies, NormalRouteTheyLaughJokeAndLeaveAndTheGuideFadesAway) {
    startScene();
    ASSERT_TRUE(waitForBox(5));
    EXPECT_EQ(instances_of("obj_face_rurazetalk").size(), 1u);
    EXPECT_EQ(readBox(), 2);
    step(3);
    const int theme = rt::sound_find("mus_rurazevudude");
    EXPECT_TRUE(rt::audio_is_paused(theme));
    EXPECT_EQ(one("obj_ruraze_1")->sprite_index, rt::sprite_find("spr_ruraze_laugh"));
    EXPECT_EQ(one("obj_vudude_1")->sprite_index, rt::sprite_find("spr_vudude_laugh"));
    // With the 3 frames before it, the laugh keeps the next box away for at least 83 frames; the
    // box must then open within 20 more, by frame 103.
    step(80);
    EXPECT_FALSE(qm::writer_exists());
    ASSERT_TRUE(waitForBox(20));
    EXPECT_FALSE(rt::audio_is_paused(theme));
    EXPECT_EQ(readBox(), 23);
    ASSERT_TRUE(waitForBox(90));
    EXPECT_TRUE(instances_of("obj_face_rurazetalk").empty());
    EXPECT_EQ(guide()->direction(), 0);
    EXPECT_EQ(readBox(), 5);
    step(2);
    EXPECT_EQ(global.flag[24], 1);
    EXPECT_EQ(global.move, 1);
    EXPECT_TRUE(qm::music_playing("mus_forest"));
    EXPECT_TRUE(instances_of("obj_plotwall").empty());
    // The guide outlives the scene: flag 24 is set and the player is free while he is still there,
    // and he must be gone 25 frames later.
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->sprite_index, rt::sprite_find("spr_zavovo_sleft"));
    step(25);
    EXPECT_EQ(guide(), nullptr);
}

TEST_F(SecondBullies, KillingRouteThePlayerIsFreeAsSoonAsTheBoxCloses) {
    global.genocide = 1;
    startScene();
    ASSERT_TRUE(waitForBox(5));
    EXPECT_EQ(instances_of("obj_face_zavovotalk").size(), 1u);
    // Ruraze turns to Vudude as they squabble, then both to the guide.
    for (int i = 0; i < 900 && writer() && writer()->stringno < 8; ++i) i % 2 ? press(kZ) : press(kX);
    step(2);
    EXPECT_EQ(one("obj_ruraze_1")->direction(), 0);
    // Pages the same box on to index 19 and leaves it open, so the turns can be checked in
    // mid-talk. The loop also ends if the box closes early.
    for (int i = 0; i < 900 && writer() && writer()->stringno < 19; ++i) i % 2 ? press(kZ) : press(kX);
    step(2);
    EXPECT_EQ(one("obj_ruraze_1")->direction(), 270);
    EXPECT_EQ(one("obj_vudude_1")->direction(), 270);
    // readBox reports the last index plus one, not the pages it turned itself: taking over at
    // index 19, it still gives 22 when the last index is 21.
    EXPECT_EQ(readBox(), 22);
    step(2);
    EXPECT_EQ(global.flag[24], 1);
    EXPECT_EQ(global.move, 1);
    // The player does not wait for the exits: two frames after the box closes he is free, with the
    // guide still fading and Ruraze moving up at 3 px a frame.
    ASSERT_NE(guide(), nullptr);
    EXPECT_LT(guide()->image_alpha, 1);
    EXPECT_EQ(one("obj_ruraze_1")->vspeed(), -3);
    EXPECT_TRUE(instances_of("obj_plotwall").empty());
}

TEST_F(SecondBullies, OnceDoneTheRoomIsEmptyAndTheArrivalIsFree) {
    global.flag[24] = 1;
    enter(qm::room_forest11, "A", 0);
    step(5);
    EXPECT_EQ(player().x, 20);
    EXPECT_TRUE(instances_of("obj_zavovo_6").empty());
    EXPECT_TRUE(instances_of("obj_plotwall").empty());
    EXPECT_TRUE(instances_of("obj_rurazevudude_second").empty());
}

}  // namespace
}  // namespace ow_test
