// Varero before the finale: the meeting in room_mines3 with its music and
// his walk north, the reminder on later visits; the scooter scene of
// room_mines5a with its laser flipper, and the visit after the notepad's
// battle.
#include "chapter1/lasers.h"
#include "chapter1/varero.h"
#include "core/globals.h"
#include "core/music.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "dialogue/obj_writer.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

class Varero : public OverworldTest {
protected:
    qm::OBJ_WRITER* writer() { return rt::instance_first<qm::OBJ_WRITER>(); }
    // Confirm every few frames until the box shows page n (or is gone).
    void pageTo(int n) {
        for (int i = 0; i < 600 && writer() && writer()->stringno < n; ++i) i % 3 == 2 ? press(kZ) : step();
    }
    size_t readBox() {
        size_t pages = 0;
        for (int i = 0; i < 900 && writer(); ++i) {
            pages = std::max(pages, size_t(writer()->stringno) + 1);
            i % 3 == 2 ? press(kZ) : step();
        }
        return pages;
    }
    // In room_mines3 on the block's left, facing `facing`.
    void besideTheBlock(double facing) {
        enter(qm::room_mines3, "B", 90);
        placePlayer(122, 130, facing);
        step();
        press(kZ);
    }
};

TEST_F(Varero, TheMeetingStartsOnlyForAPlayerFacingHim) {
    besideTheBlock(90);
    EXPECT_FALSE(qm::writer_exists());
    besideTheBlock(0);
    ASSERT_TRUE(qm::writer_exists());
    EXPECT_EQ(global.facechoice, 2);
    EXPECT_EQ(global.flag[4], 1);
    EXPECT_EQ(instances_of("obj_vareroblock").front()->y, 40);
}

TEST_F(Varero, HisThemeFallsSilentOnHisCriesAndHeStepsNorthAfterwards) {
    besideTheBlock(0);
    qm::music_start("mus_oldmines");
    pageTo(4);
    step(2);
    EXPECT_TRUE(rt::audio_is_paused(rt::sound_find("mus_whatshell")));
    EXPECT_TRUE(rt::audio_is_paused(rt::sound_find("mus_oldmines")));
    pageTo(5);
    step(2);
    EXPECT_FALSE(rt::audio_is_paused(rt::sound_find("mus_whatshell")));
    EXPECT_EQ(readBox(), 16u);
    step(2);
    EXPECT_FALSE(qm::music_playing("mus_whatshell"));
    EXPECT_TRUE(qm::music_playing("mus_oldmines"));
    EXPECT_FALSE(rt::audio_is_paused(rt::sound_find("mus_oldmines")));
    EXPECT_TRUE(instances_of("obj_plotwall").empty());
    step(35);
    EXPECT_EQ(qm::varero()->y, 70);
    EXPECT_EQ(qm::varero()->vspeed(), 0);
    // Talked to again (from below now), the block gives the narrator's reminder.
    placePlayer(150, 78, 90);
    step();
    press(kZ);
    ASSERT_TRUE(qm::writer_exists());
    EXPECT_EQ(global.typer, 5);
    EXPECT_EQ(readBox(), 1u);
    // A later visit: he stands in the niche, the way is open, the reminder stays.
    enter(qm::room_mines3, "B", 90);
    EXPECT_EQ(qm::varero()->y, 70);
    EXPECT_TRUE(instances_of("obj_plotwall").empty());
}

TEST_F(Varero, TheScooterSceneFlipsTheLasersWhileItTalks) {
    enter(qm::room_mines5a, "C", 90, false);
    EXPECT_EQ(global.flag[6], 2);
    settle();
    step(2);
    ASSERT_TRUE(qm::writer_exists());
    EXPECT_EQ(instances_of("obj_face_kestrintalk").size(), 1u);
    EXPECT_EQ(instances_of("obj_face_varerotalk").size(), 1u);
    auto* laser = rt::instance_first<qm::obj_lasers>();
    if (laser) {
        const double before = laser->on;
        step(30);
        EXPECT_NE(laser->on, before);
        step(30);
        EXPECT_EQ(laser->on, before);
    }
    EXPECT_EQ(readBox(), 44u);
    step(2);
    EXPECT_EQ(qm::varero()->sprite_index, rt::sprite_find("spr_varero_cri"));
    EXPECT_FALSE(qm::music_playing("mus_whatshell"));
    // Entered again, the scene does not come back.
    enter(qm::room_mines5a, "C", 90);
    step(5);
    EXPECT_FALSE(qm::writer_exists());
}

TEST_F(Varero, AfterTheNotepadsBattleTheScooterSceneDoesNotPlay) {
    global.flag[453] = 1;
    enter(qm::room_mines5a, "C", 90);
    step(5);
    EXPECT_FALSE(qm::writer_exists());
    EXPECT_EQ(global.flag[6], 0);
    auto kestrin = instances_of("obj_kestrin_4");
    ASSERT_EQ(kestrin.size(), 1u);
    EXPECT_EQ(kestrin.front()->direction(), 90);
}

}  // namespace
}  // namespace ow_test
