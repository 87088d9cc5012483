// The office finale: the first visit up to Varero's arrival and the fade,
// the second visit up to the battle, and the aftermaths by outcome and
// kills; the way out and the title card of chapter 2 with its route.
#include "chapter1/companion.h"
#include "core/globals.h"
#include "core/music.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "dialogue/obj_writer.h"
#include "runtime/files.h"
#include "shell/fades.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

// Plays the scenes of room_theoffice from states prepared in global, reads their boxes to the end
// and checks what follows. flag[11] separates the first visit, which sets it, from the second;
// with flag[12] set as well and entry at "Battle", the aftermath plays, varied by boss_defeat[1]
// and kills. These values must be in place before enter(). The last test carries on through the
// door to the title card in room_minesend and from there to room_tundra1.
class Office : public OverworldTest {
protected:
    qm::OBJ_WRITER* writer() { return rt::instance_first<qm::OBJ_WRITER>(); }
    // Confirm every few frames until the box is gone; its pages, and the
    // page at which `watch` first held.
    size_t readBox(const std::function<bool()>& watch = nullptr, int* seenAt = nullptr) {
        // Once the box is gone its page number can no longer be asked for, so the highest one is
        // kept along the way. stringno starts at 0: a last page of 4 counts as 5 pages. With no
        // box open the result is 0.
        size_t pages = 0;
        for (int i = 0; i < 1500 && writer(); ++i) {
            pages = std::max(pages, size_t(writer()->stringno) + 1);
            // Written only while *seenAt is negative, so the caller must start it at -1, and the
            // first page that satisfies `watch` is the one that stays.
            if (watch && seenAt && *seenAt < 0 && watch()) *seenAt = int(writer()->stringno);
            // Two plain steps come between presses, which fall on rounds 2, 5, 8 and so on.
            i % 3 == 2 ? press(kZ) : step();
        }
        return pages;
    }
    void examinePapers() {
        placePlayer(180, 119, 90);  // right below the desk's papers, facing them
        step();
        press(kZ);
    }
};

TEST_F(Office, TheFirstVisitEndsInVarerosArrivalAndAFadeToTheSameRoom) {
    enter(qm::room_theoffice, "B", 90);
    step(2);
    EXPECT_EQ(readBox(), 2u);
    step(2);
    EXPECT_TRUE(qm::music_playing("mus_office"));
    examinePapers();
    ASSERT_TRUE(qm::writer_exists());
    EXPECT_FALSE(qm::music_playing("mus_office"));
    EXPECT_EQ(readBox(), 5u);
    step(2);
    EXPECT_TRUE(qm::music_playing("mus_run"));
    auto silhouettes = instances_of("obj_varero_officesilhouette");
    ASSERT_EQ(silhouettes.size(), 1u);
    EXPECT_EQ(silhouettes.front()->hspeed(), 0.1);
    EXPECT_EQ(rt::instance_first<qm::obj_kestrin_10>()->fly, 1);
    examinePapers();  // once Varero comes, the papers say nothing more
    EXPECT_FALSE(qm::writer_exists());
    // The flag must stay 0 for as long as the music plays; the visit counts as over only when the
    // music has ended. A tune that never stops fails the checks after 200 frames.
    for (int i = 0; i < 200 && qm::music_playing("mus_run"); ++i) {
        EXPECT_EQ(global.flag[11], 0);
        step();
    }
    step(2);
    EXPECT_EQ(global.flag[11], 1);
    EXPECT_TRUE(rt::instance_exists<qm::obj_fadeout>());
}

TEST_F(Office, TheSecondVisitEndsInTheBattle) {
    global.flag[11] = 1;
    enter(qm::room_theoffice, "B", 90);
    // The scene overrides the entry: enter() asks for facing 90, yet the player must face 0. The
    // same spot, (160, 170), is expected below as the battle's return position.
    EXPECT_EQ(player().x, 160);
    EXPECT_EQ(player().y, 170);
    EXPECT_EQ(player().direction(), 0);
    auto vareros = instances_of("obj_varero_2");
    ASSERT_EQ(vareros.size(), 1u);
    EXPECT_EQ(vareros.front()->sprite_index, rt::sprite_find("spr_varero_angry_left"));
    step(2);
    ASSERT_TRUE(qm::writer_exists());
    EXPECT_EQ(global.typer, 4);
    EXPECT_EQ(readBox(), 31u);
    step(2);
    EXPECT_EQ(global.battlename, "库铂");
    EXPECT_EQ(global.nextroom, qm::room_theoffice);
    EXPECT_EQ(global.battlex, 160);
    EXPECT_EQ(global.battley, 170);
    EXPECT_EQ(instances_of("obj_battlewarning").size(), 1u);
}

TEST_F(Office, TheAftermathFollowsTheBattlesOutcomeAndTheKills) {
    struct Case {
        double killed, kills;
        size_t pages;
        int tuneFromPage;  // -1: before the box
    };
    // The first case, spared without kills, has 22 pages, and the tune starts at page number 9,
    // the tenth. A value of -2 matches neither check below, so in those cases the tune's start is
    // left open.
    for (const Case& c : {Case{0, 0, 22, 9}, Case{0, 3, 21, -2}, Case{1, 9, 16, -2}, Case{1, 5, 10, -1}}) {
        SCOPED_TRACE(std::to_string(int(c.killed)) + " " + std::to_string(int(c.kills)));
        global = qm::GameGlobals{};
        global.flag[11] = 1;
        global.flag[12] = 1;
        global.boss_defeat[1] = c.killed;
        global.kills = c.kills;
        // A tune still playing from the previous case would satisfy the music checks too early.
        rt::audio_stop_all();
        enter(qm::room_theoffice, "Battle", 0);
        EXPECT_TRUE(instances_of("obj_officepapers").empty());
        EXPECT_TRUE(instances_of("obj_plotwall").empty());
        EXPECT_EQ(instances_of("obj_varero_2").empty(), c.killed == 1);
        EXPECT_EQ(instances_of("obj_varero_fallen").empty(), c.killed == 0);
        step(2);
        ASSERT_TRUE(qm::writer_exists());
        if (c.killed == 1) {
            EXPECT_EQ(global.facechange, 1);
        }
        if (c.tuneFromPage == -1) {
            EXPECT_TRUE(qm::music_playing("mus_brokenshell"));
        }
        int tuneAt = -1;
        EXPECT_EQ(readBox([] { return qm::music_playing("mus_brokenshell"); }, &tuneAt), c.pages);
        if (c.tuneFromPage >= 0) {
            EXPECT_EQ(tuneAt, c.tuneFromPage);
        }
        step(2);
        EXPECT_EQ(global.facechange, 0);
        EXPECT_EQ(rt::instance_first<qm::obj_kestrin_10>()->direction(), 90);
    }
}

TEST_F(Office, TheWayOutWhitensTheRoomAndTheCardDecidesTheRoute) {
    struct Case {
        double kills, genocide;
    };
    // 9 kills alone lead to the other route. The neighbours 8 and 10 show that it is an exact
    // match and not a threshold.
    for (const Case& c : {Case{8, 0}, Case{9, 1}, Case{10, 0}}) {
        SCOPED_TRACE(c.kills);
        global = qm::GameGlobals{};
        global.flag[11] = 1;
        global.flag[12] = 1;
        global.kills = c.kills;
        enter(qm::room_theoffice, "Battle", 0);
        step(2);
        readBox();
        step(2);
        auto doors = instances_of("obj_fakedoor");
        ASSERT_EQ(doors.size(), 1u);
        placePlayer(doors.front()->x, doors.front()->y + 4, 180);
        step();
        EXPECT_EQ(global.move, 0);
        // With the step above this makes 180 frames in which the room must not change yet; two
        // frames later it must have.
        step(179);
        EXPECT_EQ(e.room(), qm::room_theoffice);
        step(2);
        EXPECT_EQ(e.room(), qm::room_minesend);
        EXPECT_EQ(rt::IniFile::open(e.files, "game0.ini").readReal("库铂", "Met", 0), 1);
        EXPECT_EQ(global.genocide, c.genocide);
        EXPECT_EQ(global.nextpos, "Null");
        auto cards = instances_of("obj_minesend");
        ASSERT_EQ(cards.size(), 1u);
        step(150);
        EXPECT_EQ(cards.front()->image_alpha, 0.1);  // the caption
        // 395 frames after the card was found, the ordinary route has already moved on to
        // room_tundra1, while the other is held by its question.
        step(245);
        if (c.genocide == 0) {
            EXPECT_EQ(e.room(), qm::room_tundra1);
            continue;
        }
        // The voice's question waits for Left or Right; either answer keeps the route.
        EXPECT_EQ(e.room(), qm::room_minesend);
        // Pages up to number 3, where the question stands, and stops early if the box goes away.
        for (int i = 0; i < 300 && writer() && writer()->stringno < 3; ++i) i % 3 == 2 ? press(kZ) : step();
        step(40);
        press(kZ);
        step(3);
        // A confirm with no side chosen must leave the question open. Right followed by confirm
        // then gives choice 1.
        EXPECT_TRUE(qm::writer_exists()) << "no side picked yet";
        press(kRight);
        press(kZ);
        step(3);
        readBox();
        step(3);
        EXPECT_EQ(global.choice, 1);
        EXPECT_EQ(e.room(), qm::room_tundra1);
        EXPECT_EQ(global.genocide, 1);
    }
}

}  // namespace
}  // namespace ow_test
