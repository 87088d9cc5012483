// The first meeting in room_area1_2: the touch, the eleven pages and the
// hand-over to the spear tutorial; the talk after the battle with either
// answer, her walk north, and the later visits.
#include "chapter1/first_meeting.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "dialogue/obj_writer.h"
#include "runtime/files.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

class FirstMeeting : public OverworldTest {
protected:
    // Confirm every few frames until the box is gone; the pages it had.
    // Confirm every few frames until the box shows page n.
    void pageTo(int n) {
        for (int i = 0; i < 200; ++i) {
            auto* w = rt::instance_first<qm::OBJ_WRITER>();
            if (!w || w->stringno >= n) return;
            i % 3 == 2 ? press(kZ) : step();
        }
    }
    size_t readBox(int limit = 400) {
        size_t pages = 0;
        for (int i = 0; i < limit && qm::writer_exists(); ++i) {
            if (auto* w = rt::instance_first<qm::OBJ_WRITER>()) pages = std::max(pages, size_t(w->stringno) + 1);
            i % 3 == 2 ? press(kZ) : step();
        }
        return pages;
    }
};

TEST_F(FirstMeeting, TouchingTheBandStartsTheTalkAndTheTutorial) {
    enter(qm::room_area1_2, "A", 90);
    EXPECT_EQ(instances_of("obj_kestrin_1").size(), 1u);
    placePlayer(140, 160, 90);  // the feet inside the band
    step(2);
    EXPECT_EQ(global.weapon, 3);
    EXPECT_EQ(global.move, 0);
    EXPECT_EQ(rt::IniFile::open(e.files, "game0.ini").readReal("Kestrin", "Met", 0), 1);
    EXPECT_EQ(rt::instance_first<qm::obj_kestrintrigger>()->y, -200);
    ASSERT_TRUE(qm::writer_exists());
    EXPECT_EQ(global.facechoice, 1);
    EXPECT_EQ(instances_of("obj_face_kestrintalk").size(), 1u);
    EXPECT_EQ(readBox(), 11u);
    step(2);
    EXPECT_EQ(global.battlename, "Kestrin tutorial");
    EXPECT_EQ(global.nextroom, qm::room_area1_2);
    EXPECT_EQ(instances_of("obj_battlewarning").size(), 1u);
}

// Back from the battle the talk opens by itself, also where the player
// stands outside the band; either answer ends alike.
TEST_F(FirstMeeting, AfterTheBattleEitherAnswerSendsHerNorth) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second);
        global.flag[0] = 1;
        global.flag[1] = 0;
        enter(qm::room_area1_2, "A", 90, false);
        EXPECT_EQ(global.flag[1], 1);
        step();
        ASSERT_TRUE(qm::writer_exists()) << "the first frame holds the talk";
        pageTo(4);  // the question
        step(45);
        if (second) press(kDown);
        press(kZ);
        readBox();
        step();
        EXPECT_EQ(global.choice, second ? 1 : 0);
        auto kestrin = instances_of("obj_kestrin_1");
        ASSERT_EQ(kestrin.size(), 1u);
        EXPECT_EQ(kestrin.front()->vspeed(), -3);
        EXPECT_EQ(global.move, 0);
        step(32);
        EXPECT_EQ(global.move, 1);
        EXPECT_TRUE(instances_of("obj_kestrin_1").empty());
        EXPECT_TRUE(instances_of("obj_kestrintrigger").empty());
        // Every later visit shows neither.
        enter(qm::room_area1_2, "A", 90);
        step(5);
        EXPECT_TRUE(instances_of("obj_kestrin_1").empty());
        EXPECT_TRUE(instances_of("obj_kestrintrigger").empty());
        EXPECT_FALSE(qm::writer_exists());
    }
}

}  // namespace
}  // namespace ow_test
