// Room travel in the game's own rooms: every exit leads to the marker of its
// letter in the room it names, facing the way the player took; arrivals after
// a battle and by a letter that the room has no marker for.
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "overworld/ladders.h"
#include "overworld/travel.h"
#include "shell/fades.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

class Travel : public OverworldTest {
protected:
    void SetUp() override {
        OverworldTest::SetUp();
        // Past the talks that hold the player on entering their rooms.
        global.flag[7] = 2;
        global.flag[8] = 1;
    }
    // The key toward a box from the player's feet, and the facing it gives.
    static std::pair<int, double> toward(const rt::Box& feet, const rt::Box& box) {
        if (box.bottom <= feet.top) return {kUp, 90};
        if (box.top >= feet.bottom) return {kDown, 270};
        if (box.right <= feet.left) return {kLeft, 180};
        return {kRight, 0};
    }
};

TEST_F(Travel, EveryExitOfTheMinesLeadsToItsMarkerFacingTheWayTaken) {
    int checked = 0;
    for (int room = qm::room_area1; room <= qm::room_minesend; ++room) {
        enter(room);
        struct Way {
            std::string letter;
            rt::Box box;
            bool walk;
        };
        std::vector<Way> ways;
        for (auto* d : e.all<qm::obj_door>()) ways.push_back({d->index, d->bbox(), true});
        for (auto* d : e.all<qm::obj_ladders>()) ways.push_back({d->index, d->bbox(), false});
        for (auto* d : e.all<qm::obj_elevatordoor>()) ways.push_back({d->index, d->bbox(), false});
        for (const Way& w : ways) {
            SCOPED_TRACE(e.roomDef(room)->name + " exit " + w.letter);
            enter(room, w.letter, 270);
            step();
            if (qm::writer_exists()) closeText();  // a talk on entry
            const int target = int(qm::exit_room(w.letter));
            const auto [key, facing] = toward(player().bbox(), w.box);
            if (w.walk) {
                e.input.keyDown(key);
                for (int i = 0; i < 40 && e.room() == room && !rt::instance_exists<qm::obj_fadeout>(); ++i) step();
                e.input.keyUp(key);
            } else {
                hold({key}, 5);  // up against it, facing it
                press(kZ);
            }
            ASSERT_TRUE(rt::instance_exists<qm::obj_fadeout>()) << "the exit did not start";
            EXPECT_EQ(global.nextpos, w.letter);
            for (int i = 0; i < 20 && !e.roomChangePending() && rt::instance_exists<qm::obj_fadeout>(); ++i) step();
            step();
            ASSERT_EQ(e.room(), target);
            const rt::GameObject* marker = qm::find_marker(w.letter);
            ASSERT_NE(marker, nullptr);
            EXPECT_EQ(player().x, marker->x);
            EXPECT_EQ(player().y, marker->y);
            // Before Varero's office Kestrin turns the player to her talk.
            EXPECT_EQ(player().direction(), target == qm::room_mines16 ? 90 : facing);
            EXPECT_EQ(global.prevroom, room);
            ++checked;
        }
    }
    EXPECT_GE(checked, 40);
}

// A player who keeps the key held after walking through a door walks on
// into the next room, never straight into a door that sends him back.
TEST_F(Travel, KeepingTheKeyHeldThroughADoorWalksOnIntoTheNextRoom) {
    int checked = 0;
    for (int room = qm::room_area1; room <= qm::room_minesend; ++room) {
        enter(room);
        std::vector<std::pair<std::string, rt::Box>> doors;
        for (auto* d : e.all<qm::obj_door>()) doors.push_back({d->index, d->bbox()});
        for (const auto& [letter, box] : doors) {
            SCOPED_TRACE(e.roomDef(room)->name + " door " + letter);
            enter(room, letter, 270);
            step();
            if (qm::writer_exists()) closeText();  // a talk on entry
            const int target = int(qm::exit_room(letter));
            if (target == room) continue;  // an exit into its own room arrives at that door again
            const int key = toward(player().bbox(), box).first;
            e.input.keyDown(key);
            for (int i = 0; i < 40 && e.room() == room; ++i) step();
            ASSERT_EQ(e.room(), target);
            step(40);
            e.input.keyUp(key);
            EXPECT_EQ(e.room(), target);
            EXPECT_FALSE(rt::instance_exists<qm::obj_fadeout>());
            ++checked;
        }
    }
    EXPECT_GE(checked, 30);
}

TEST_F(Travel, TheSlowFadeInOfTheDeepMinesRunsAtTheUsualSpeedWithAPlayer) {
    enter(qm::room_mines9, "A", 270, false);
    ASSERT_TRUE(rt::instance_exists<qm::obj_fadein>());
    EXPECT_DOUBLE_EQ(rt::instance_first<qm::obj_fadein>()->spd, 0.1);
    step(10);
    EXPECT_EQ(global.move, 0);
    step();
    EXPECT_EQ(global.move, 1);
    EXPECT_FALSE(rt::instance_exists<qm::obj_fadein>());
}

TEST_F(Travel, BackFromABattleThePlayerStandsWhereItStood) {
    global.battlex = 213;
    global.battley = 151;
    enter(qm::room_mines4, "Battle", 180);
    EXPECT_EQ(player().x, 213);
    EXPECT_EQ(player().y, 151);
    EXPECT_EQ(player().direction(), 180);
    // Every frame the player keeps the place it would come back to.
    placePlayer(200, 140, 0);
    step();
    EXPECT_EQ(global.battlex, 200);
    EXPECT_EQ(global.battley, 140);
}

TEST_F(Travel, ALetterWithoutItsMarkerKeepsThePlacedPlayerAndSaysSo) {
    enter(qm::room_area1);
    const double x = player().x, y = player().y;
    for (const char* letter : {"C", "X"}) {
        SCOPED_TRACE(letter);
        testing::internal::CaptureStderr();
        enter(qm::room_area1, letter);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(player().x, x);
        EXPECT_EQ(player().y, y);
        EXPECT_NE(said.find("room_area1 has no obj_marker" + std::string(letter)), std::string::npos) << said;
    }
}

TEST_F(Travel, TheRoomEndRemembersTheFacingAndTheRoomLeft) {
    enter(qm::room_mines4, "A");
    placePlayer(player().x, player().y, 180);
    global.prevmusic = 7;
    enter(qm::room_mines5, "B", 0, false);
    EXPECT_EQ(global.dirnext, 180);
    EXPECT_EQ(global.prevroom, qm::room_mines4);
    EXPECT_EQ(global.prevmusic, -1);
}

}  // namespace
}  // namespace ow_test
