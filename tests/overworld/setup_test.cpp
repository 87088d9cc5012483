// What the rooms' creation code sets up on every entry, beyond exits and music.
#include <algorithm>

#include "chapter1/lasers.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "overworld/darkness.h"
#include "overworld/solids.h"
#include "overworld/talk.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

using qm::obj_lasers;

class RoomSetUp : public OverworldTest {
protected:
    // Adds lasers to the room's own; returns how many it holds now.
    long placeLasers(int room, const std::vector<std::pair<const char*, const char*>>& settings) {
        // Taken by reference, so the push_back below changes the room definition that a later
        // enter() builds from. Call this before entering the room, because lasers added afterwards
        // would not be in that entry.
        auto& placed = e.roomDef(room)->instances;
        for (auto [index, on] : settings) placed.push_back({"obj_lasers", 0, 0, {{"index", index}, {"on", on}}, 0});
        // Counts the room's own lasers together with the added ones. The tests compare this total
        // with the live instances, so a laser that set-up dropped or doubled would show.
        return std::count_if(placed.begin(), placed.end(), [](const auto& p) { return p.type == "obj_lasers"; });
    }
};

TEST_F(RoomSetUp, TheFlickeringLasersAreAllOfOneChannel) {
    // The added lasers carry index 2, 1 and 0, so set-up has to overwrite at least two of them for
    // all to end at 2.
    const long all = placeLasers(qm::room_mines5a, {{"2", "0"}, {"1", "1"}, {"0", "0"}});
    enter(qm::room_mines5a, "C");
    EXPECT_EQ(rt::instance_number<obj_lasers>(), all);
    for (auto* l : e.all<obj_lasers>()) EXPECT_EQ(l->index, 2);
}

TEST_F(RoomSetUp, EveryLaserOfTheConveyorsIsLitOnEntry) {
    // Two of the added lasers start with on at 0, so the check below cannot pass on the placed
    // settings alone.
    const long all = placeLasers(qm::room_mines12, {{"1", "0"}, {"2", "0"}, {"2", "1"}});
    enter(qm::room_mines12, "A");
    EXPECT_EQ(rt::instance_number<obj_lasers>(), all);
    for (auto* l : e.all<obj_lasers>()) EXPECT_EQ(l->on, 1);
}

TEST_F(RoomSetUp, TheNewspaperRoomClosesVarerosPuzzle) {
    enter(qm::room_mines4, "A");
    EXPECT_EQ(global.flag[4], 2);
}

TEST_F(RoomSetUp, AfterTheRideTheOldRailsHoldNoInvitationAndTheTunnelIsOpen) {
    for (double ride : {0.0, 1.0, 2.0}) {
        SCOPED_TRACE(ride);
        // Set before enter(), since the creation code decides from this flag what to leave in the
        // room. At 0 one talk object and at least one wall remain; at 1 and 2 both are gone.
        global.flag[7] = ride;
        enter(qm::room_mines7, "B");
        EXPECT_EQ(rt::instance_number<qm::obj_interactregular>(), ride == 0 ? 1 : 0);
        EXPECT_EQ(rt::instance_number<qm::obj_plotwall>() > 0, ride == 0);
    }
}

TEST_F(RoomSetUp, TheDarkRoomsHaveTheirDarkness) {
    struct Case {
        int room;
        double dark;
    };
    for (const Case& c : {Case{qm::room_mines10, 1}, Case{qm::room_mines13, 0.2}, Case{qm::room_mines14, 0.2}}) {
        enter(c.room, "A");
        // An ASSERT, because the next line dereferences the first instance.
        ASSERT_EQ(rt::instance_number<qm::obj_blindness>(), 1);
        EXPECT_DOUBLE_EQ(rt::instance_first<qm::obj_blindness>()->dark, c.dark);
    }
}

}  // namespace
}  // namespace ow_test
