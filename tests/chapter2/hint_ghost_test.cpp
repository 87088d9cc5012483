// The ghost guide's hints in the puzzle rooms, by route, battle and solved
// state.
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "tests/chapter2/puzzle_fixture.h"

namespace ow_test {
namespace {

using qm::global;

class HintGhost : public PuzzleTest {};

// encounterFlag indexes global.flag and entry indexes global.areapop; solved is the value that
// entry holds once the puzzle is done, which is 2 for the lasers' pond and 1 elsewhere.
struct Room {
    const char* what;
    int room;
    double encounterFlag;
    int entry;
    double solved;
    const char* controller;
    bool staysAfterHint;
};

const Room kRooms[] = {
    {"the plain pond", qm::room_forest3, 457, 0, 1, "obj_puzzlezavovo_1", false},
    {"the mirrors", qm::room_forest4, 458, 1, 1, "obj_puzzlezavovo_2", false},
    {"the lasers' pond", qm::room_forest7, 460, 3, 2, "obj_puzzlezavovo_4", true},
    {"the beam's pond", qm::room_forest12, 461, 4, 1, "obj_puzzlezavovo_5", true},
};

TEST_F(HintGhost, TheHintComesThreeFramesInUntilTheRoomsBattleAndNeverOnTheKillingRoute) {
    struct State {
        const char* what;
        bool killing, battled;
        bool hint, ghost;
    };
    // Hint and ghost are separate expectations: a fought battle silences the hint but leaves the
    // ghost standing, while the killing route has neither.
    const State states[] = {
        {"normal route", false, false, true, true},
        {"after the room's battle", false, true, false, true},
        {"killing route", true, false, false, false},
    };
    for (const Room& r : kRooms)
        for (const State& s : states) {
            SCOPED_TRACE(std::string(r.what) + ", " + s.what);
            // Fresh globals for each pairing, so a flag set for one room or state can't leak into
            // the next.
            global = qm::GameGlobals{};
            global.genocide = s.killing ? 1 : 0;
            global.flag[long(r.encounterFlag)] = s.battled ? 1 : 0;
            enter(r.room, "Null", 270, false);
            step(2);
            EXPECT_FALSE(qm::writer_exists());
            // No box after two frames but one after four brackets the hint's delay from both
            // sides.
            step(2);
            EXPECT_EQ(qm::writer_exists(), s.hint);
            EXPECT_EQ(!instances_of("obj_puzzlezavovo").empty(), s.ghost);
            EXPECT_FALSE(instances_of("obj_plotwall").empty());
            closeText();
            settle();
            EXPECT_EQ(global.move, 1);
            // With a hint shown, the plain pond (staysAfterHint false) must have lost its
            // controller by now, while the lasers' pond keeps it. With no hint, the controller
            // remains in every room.
            EXPECT_EQ(!instances_of(r.controller).empty(), !s.hint || r.staysAfterHint);
        }
}

TEST_F(HintGhost, ASolvedRoomHasNoGhostNoWallAndItsSpikesDownFromTheFirstFrame) {
    for (const Room& r : kRooms) {
        SCOPED_TRACE(r.what);
        global = qm::GameGlobals{};
        // Route and battle flag stay at 0, the state that otherwise brings the hint, so only this
        // entry can hold it back.
        global.areapop[r.entry] = r.solved;
        enter(r.room, "Null", 270, false);
        step();
        EXPECT_TRUE(instances_of("obj_puzzlezavovo").empty());
        EXPECT_TRUE(instances_of("obj_plotwall").empty());
        for (rt::GameObject* s : instances_of("obj_spikes")) EXPECT_EQ(s->image_index, 1);
        // Four frames in all, as long as the hint test waits for its box.
        step(3);
        EXPECT_FALSE(qm::writer_exists());
    }
}

TEST_F(HintGhost, AGhostWalkedIntoADoorVanishesAtOnce) {
    enterQuiet(qm::room_forest3, 457);
    rt::GameObject& ghost = first("obj_puzzlezavovo");
    const rt::GameObject& door = first("obj_door");
    ghost.x = door.x;
    ghost.y = door.y;
    step();
    // Looked up anew, since the reference to the ghost is not valid to use once it has been
    // destroyed.
    EXPECT_TRUE(instances_of("obj_puzzlezavovo").empty());
}

}  // namespace
}  // namespace ow_test
