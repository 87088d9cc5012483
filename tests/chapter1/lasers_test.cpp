// Laser barriers: where a lit laser sends the player in each room and story
// state, the coloured levers of room_mines3, the blue lever of room_mines5a,
// the red ground switch and the bulb creature of room_mines5.
#include "chapter1/bulb.h"
#include "chapter1/lasers.h"
#include "chapter1/levers.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;
using qm::obj_lasers;

// The tests add lasers to a room's definition or use the ones it already has, then enter, step and
// read the state of lasers and levers. A laser belongs to a channel through its index, and on
// holds whether it is lit.
class Lasers : public OverworldTest {
protected:
    bool playing(const char* sound) { return rt::audio_is_playing(rt::sound_find(sound)); }
    // Edits the room's definition, not the running room, so it has to come before enter(). The
    // entry stays for later visits until it is taken out. With first set it goes ahead of
    // everything else in the room, otherwise behind it.
    void place(int room, const std::string& type, double x, double y,
               std::vector<std::pair<std::string, std::string>> fields = {}, bool first = false) {
        auto& list = e.roomDef(room)->instances;
        list.insert(first ? list.begin() : list.end(), {type, x, y, std::move(fields), 0});
    }
    // The pointers belong to the current visit, so fetch them again after entering a room.
    std::vector<obj_lasers*> lasersOf(double channel) {
        std::vector<obj_lasers*> out;
        for (obj_lasers* l : e.all<obj_lasers>())
            if (l->index == channel) out.push_back(l);
        return out;
    }
};

// A lit laser is laid under the player's feet (the lower 8 px of the sprite,
// 12 px wide about x) in the room, and the player steps once.
TEST_F(Lasers, ALitLaserSendsThePlayerToTheRoomsResetPointAndNeverHurts) {
    struct Case {
        const char* what;
        int room;
        double channel, flag6;
        bool leverPulled;
        double px, py;    // where the player stands, on open floor
        double toX, toY;  // -1: stays
    };
    // In room_mines5a the lever's dis alone does not decide the reset point. With flag[6] at 2 and
    // the lever pulled the player lands at y 160. With flag[6] at 1 the point is y 480 again,
    // though the lever also starts that visit with dis 1.
    const std::vector<Case> cases = {
        {"room_mines3", qm::room_mines3, 0, 0, false, 100, 300, 200, 160},
        {"room_mines5, the blue laser", qm::room_mines5, 1, 0, false, 100, 300, 170, 200},
        {"room_mines5, the blue laser after the scooter scene", qm::room_mines5, 1, 2, false, 100, 300, 170, 200},
        {"room_mines5, another channel after the blue lever", qm::room_mines5, 2, 1, false, 100, 300, 170, 200},
        {"room_mines5a", qm::room_mines5a, 2, 2, false, 160, 300, 160, 480},
        {"room_mines5a, the lever pulled in this visit", qm::room_mines5a, 2, 2, true, 160, 300, 160, 160},
        {"room_mines5a, the lever pulled in an earlier visit", qm::room_mines5a, 2, 1, false, 160, 300, 160, 480},
        {"room_mines12", qm::room_mines12, 2, 0, false, 100, 150, 120, 180},
        {"any other room", qm::room_mines2, 0, 0, false, 100, 300, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global = qm::GameGlobals{};
        global.flag[6] = c.flag6;
        global.flag[453] = global.flag[450] = 1;  // no encounters
        const double px = c.px, py = c.py;
        // For a player at (100, 300) the laser covers x 90 to 110 from y 320 down, so the 12 px
        // wide feet, 94 to 106, lie wholly within its width.
        place(c.room, "obj_lasers", px - 10, py + 20,
              {{"index", std::to_string(int(c.channel))}, {"on", "1"}, {"width", "20"}, {"height", "20"}});
        enter(c.room);
        // Set after enter(), which builds a new lever. Writing dis directly leaves flag[6] as the
        // row gave it.
        if (c.leverPulled) rt::instance_first<qm::obj_blue_lever>()->dis = 1;
        const double hp = global.hp;
        placePlayer(px, py, 270);
        step();
        EXPECT_EQ(player().x, c.toX < 0 ? px : c.toX);
        EXPECT_EQ(player().y, c.toY < 0 ? py : c.toY);
        EXPECT_TRUE(playing("snd_hurt1"));
        EXPECT_EQ(global.hp, hp);
        // Takes out the laser this row appended, which is the last entry. Several rows share a
        // room, and a leftover laser would join the next row's test.
        e.roomDef(c.room)->instances.pop_back();
    }
}

TEST_F(Lasers, TheBlueLaserOfTheCrossroadsGoesDarkOnlyOnceTheBlueLeverHasBeenPulledForGood) {
    // The value 2 comes before 1 in the story, so a test for "at least 1" would wrongly darken the
    // laser at 2. Frame 3 is the dark picture, frame 1 the lit one.
    for (double flag6 : {0.0, 2.0, 1.0}) {
        SCOPED_TRACE(flag6);
        global.flag[6] = flag6;
        place(qm::room_mines5, "obj_lasers", 300, 220, {{"index", "1"}, {"on", "1"}, {"width", "20"}, {"height", "100"}});
        enter(qm::room_mines5);
        step();
        EXPECT_EQ(lasersOf(1).front()->image_index, flag6 == 1 ? 3 : 1);
        e.roomDef(qm::room_mines5)->instances.pop_back();
    }
}

// room_mines3: the blue lever at (220, 60), the green one at (360, 40).
TEST_F(Lasers, AColouredLeverTogglesTheLasersOfItsChannelAndShowsItsHandle) {
    enter(qm::room_mines3);
    // Stands 10 px right of the lever's left edge, facing up. The step after the press gives
    // levers and lasers a frame to show their new state.
    auto pull = [&](double leverX, double leverY) {
        placePlayer(leverX + 10, leverY, 90);
        step();
        press(kZ);
        step();
    };
    // Lists the on values in the engine's order, so a comparison shows which laser changed and not
    // just how many are lit.
    auto lit = [&](double channel) {
        std::vector<double> out;
        for (obj_lasers* l : lasersOf(channel)) out.push_back(l->on);
        return out;
    };
    // The point lies 5 px inside the lever placed at (220, 60). The lookup returns a more general
    // pointer, hence the cast, and the null check covers a miss.
    auto* blue = dynamic_cast<qm::obj_colorful_lever*>(rt::instance_position<qm::obj_colorful_lever>(225, 65));
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(lit(1), (std::vector<double>{1, 0}));
    pull(220, 60);
    // A pull inverts each laser of the channel instead of switching them all off, so {1, 0}
    // becomes {0, 1} and a second pull restores it. Channel 2 must stay untouched.
    EXPECT_EQ(lit(1), (std::vector<double>{0, 1}));
    EXPECT_EQ(lit(2), (std::vector<double>{1, 1, 0}));
    EXPECT_EQ(blue->image_index, 3);
    EXPECT_TRUE(playing("snd_noise"));
    for (obj_lasers* l : lasersOf(1)) EXPECT_EQ(l->image_index, l->on == 1 ? 1 : 3);
    pull(220, 60);
    EXPECT_EQ(lit(1), (std::vector<double>{1, 0}));
    EXPECT_EQ(blue->image_index, 2);
    pull(360, 40);
    EXPECT_EQ(lit(2), (std::vector<double>{0, 0, 1}));
}

TEST_F(Lasers, OnceTheNextRoomHasBeenEnteredThePuzzleOfRoomMines3IsOver) {
    global.flag[4] = 2;
    enter(qm::room_mines3);
    step();
    for (obj_lasers* l : e.all<obj_lasers>()) EXPECT_EQ(l->image_index, 3);
    for (auto* lever : e.all<qm::obj_colorful_lever>()) EXPECT_EQ(lever->dis, 1);
    placePlayer(230, 60, 90);
    step();
    press(kZ);
    step();
    // A pull that still worked would turn the lasers of its channel from 0 to 1, so all zeros
    // shows that the lever no longer answers.
    for (obj_lasers* l : e.all<obj_lasers>()) EXPECT_EQ(l->on, 0);
}

// Whichever comes first in the room, the lever takes the companion's remark
// away once the door is open.
TEST_F(Lasers, TheLeverRemovesTheRemarkWhateverOrderTheRoomCreatesThem) {
    global.flag[3] = 1;
    // One remark is created before the lever and one after it, so removing only those that exist
    // when the lever is created would leave the second standing.
    place(qm::room_mines2, "obj_kestrinlasers", 0, 0, {}, true);
    place(qm::room_mines2, "obj_kestrinlasers", 0, 0);
    enter(qm::room_mines2);
    EXPECT_TRUE(instances_of("obj_kestrinlasers").empty());
}

TEST_F(Lasers, TheBlueLeverIsPulledFromBelowAndCountsOnlyOnceTheRoomIsLeft) {
    global.flag[6] = 2;
    enter(qm::room_mines5a);
    auto* lever = rt::instance_first<qm::obj_blue_lever>();
    placePlayer(170, 20, 90);
    step();
    press(kZ);
    step();
    EXPECT_EQ(lever->on, 1);
    EXPECT_EQ(lever->dis, 1);
    EXPECT_EQ(lever->image_index, 3);
    EXPECT_TRUE(playing("snd_win"));
    // The pull so far lives only in the lever itself. Entering room_mines5 is what turns flag[6]
    // from 2 to 1, and the next visit's lever takes its dis from that.
    EXPECT_EQ(global.flag[6], 2);
    enter(qm::room_mines5);
    EXPECT_EQ(global.flag[6], 1);
    enter(qm::room_mines5a);
    // The earlier pointer belonged to the previous visit's lever, so it is looked up again. Its
    // picture is checked only after a step.
    lever = rt::instance_first<qm::obj_blue_lever>();
    EXPECT_EQ(lever->dis, 1);
    step();
    EXPECT_EQ(lever->image_index, 3);
}

// room_mines5: the switch at (80, 200) lights the channel-2 laser of the
// bulb's row for 60 frames.
TEST_F(Lasers, TheRedSwitchLightsItsLasersForTwoSecondsAStepOnItLightsThemAgain) {
    global.flag[453] = 1;
    enter(qm::room_mines5);
    auto* sw = rt::instance_first<qm::obj_red_groundswitch>();
    obj_lasers* row = lasersOf(2).front();
    placePlayer(90, 180, 270);
    step();
    EXPECT_EQ(row->on, 1);
    EXPECT_EQ(sw->on, 1);
    EXPECT_TRUE(playing("mus_timer"));
    placePlayer(170, 260, 270);
    // The step that pressed the switch was the first lit frame, so 59 more make 60 and the
    // following one puts the laser out.
    step(59);  // lit for 60 frames in all
    EXPECT_EQ(row->on, 1);
    step();
    EXPECT_EQ(row->on, 0);
    EXPECT_EQ(sw->on, 0);
    EXPECT_FALSE(playing("mus_timer"));

    placePlayer(90, 180, 270);  // standing on it through the timer's end
    // The timer started on the first of these steps would run out on the 61st. The player is still
    // on the switch then, so laser and switch must be on again.
    step(61);
    EXPECT_EQ(row->on, 1);
    EXPECT_EQ(sw->on, 1);
}

TEST_F(Lasers, TheBulbMirrorsThePlayerUntilALitLaserZapsItThenStandsStillForGood) {
    global.flag[453] = 1;
    enter(qm::room_mines5);
    auto* bulb = rt::instance_first<qm::obj_lbulber>();
    // Each pair is the player's x and the bulb's. The bulb takes the same x, not a reflected one,
    // held between 52 and 246: 150 stays 150, 30 becomes 52 and 280 becomes 246.
    for (auto [px, bx] : {std::pair{150.0, 150.0}, {30.0, 52.0}, {280.0, 246.0}}) {
        placePlayer(px, 260, 90);
        step();
        EXPECT_EQ(bulb->x, bx);
    }
    EXPECT_EQ(global.flag[5], 0);
    placePlayer(90, 180, 270);  // on the switch: the row's laser lights where the bulb stands
    step(2);
    EXPECT_EQ(global.flag[5], 1);
    const double zappedAt = bulb->x;
    // Within the bulb's range, so a bulb that still followed would move to 200.
    placePlayer(200, 260, 90);
    step();
    EXPECT_EQ(bulb->x, zappedAt);

    enter(qm::room_mines5);
    // Entering again built a new bulb, so the old pointer must not be used. flag[5] carries the
    // zapping over to this visit.
    bulb = rt::instance_first<qm::obj_lbulber>();
    placePlayer(200, 139, 90);  // right below it
    step();
    EXPECT_EQ(bulb->x, 200);
    press(kZ);
    ASSERT_TRUE(qm::writer_exists());
    EXPECT_EQ(global.msg[0], bulb->msg2[0]);
    EXPECT_TRUE(global.msg[0].ends_with("/%"));
}

}  // namespace
}  // namespace ow_test
