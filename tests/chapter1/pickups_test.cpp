// The pickups and the ticket machine: what a talk gives, with room in the
// bag or not, and what each answer at the machine costs.
#include "chapter1/pickups.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

// Talks to the things lying or standing in the mines and compares the bag, the gold and the flags
// before and after. Each case starts from a fresh global, fills in its bag or purse, enters the
// room and then goes through talkTo(), which puts the player in place before pressing confirm.
// Leaving and entering again shows that a pickup's flag, and not the lost instance, keeps it away.
class Pickups : public OverworldTest {
protected:
    int carried(double item) {
        int n = 0;
        // Each slot that matches adds 1, so an item held twice counts as 2.
        for (long i = 0; i < 8; ++i) n += global.item[i] == item;
        return n;
    }
    // Talks to the object from right below it, facing up.
    void talkTo(const rt::GameObject& o) {
        placePlayer(o.x, o.bbox_bottom() - 21, 90);
        step();
        press(kZ);
    }
};

TEST_F(Pickups, APickupGivesItsItemOnceAndIsGoneEvenWithAFullBag) {
    struct Case {
        const char* what;
        int room;
        const char* type;
        const char* picture;
        double item;
        int flag;
        bool fullBag;
    };
    const std::vector<Case> cases = {
        {"the exotic butters", qm::room_mines4, "obj_exoticbutters", "obj_exotic", 2, 400, false},
        {"the spaghetti", qm::room_mines10, "obj_spaghetti", "obj_spaghett", 5, 401, false},
        {"the butters with a full bag", qm::room_mines4, "obj_exoticbutters", "obj_exotic", 2, 400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global = qm::GameGlobals{};
        global.flag[454] = global.flag[455] = global.flag[451] = 1;  // no encounters
        // Item 1 fills all eight slots and differs from the items handed out, 2 and 5, so
        // carried() must find 0 of the new item.
        if (c.fullBag)
            for (long i = 0; i < 8; ++i) global.item[i] = 1;
        enter(c.room, "A");
        auto found = instances_of(c.type);
        ASSERT_EQ(found.size(), 1u);
        talkTo(*found.front());
        ASSERT_TRUE(qm::writer_exists());
        // The flag is expected with a full bag too: the pickup is used up even though nothing
        // could be put away.
        EXPECT_EQ(global.flag[c.flag], 1);
        EXPECT_EQ(carried(c.item), c.fullBag ? 0 : 1);
        step();
        EXPECT_TRUE(instances_of(c.type).empty());
        EXPECT_TRUE(instances_of(c.picture).empty());
        EXPECT_TRUE(qm::writer_exists());  // the box stays open
        closeText();

        // The detour makes the room build its objects afresh, and the flag set by the talk must
        // keep both the pickup and its picture out.
        enter(qm::room_mines5, "B");
        enter(c.room, "A");
        step();
        EXPECT_TRUE(instances_of(c.type).empty());
        EXPECT_TRUE(instances_of(c.picture).empty());
    }
}

TEST_F(Pickups, TheTicketMachineSellsOneTicketForFifteenGold) {
    struct Case {
        const char* what;
        double gold, bought;
        bool yes;
        double goldAfter, boughtAfter;
        const char* answer;
    };
    // The first two cases stand on either side of the price: 15 G buys and leaves 0, 14 G buys
    // nothing and stays 14. With a ticket already bought, a yes must leave the 40 G untouched.
    const std::vector<Case> cases = {
        {"yes with exactly 15 G", 15, 0, true, 0, 1, "ticket.got"},
        {"yes with 14 G", 14, 0, true, 14, 0, "ticket.poor"},
        {"yes with a ticket already", 40, 1, true, 40, 1, "ticket.have"},
        {"no", 40, 0, false, 40, 0, "ticket.missed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global = qm::GameGlobals{};
        global.flag[454] = 1;
        global.gold = c.gold;
        global.flag[498] = c.bought;
        enter(qm::room_mines11, "A");
        auto* machine = rt::instance_first<qm::obj_ticketmachine>();
        talkTo(*machine);
        step(2);
        ASSERT_TRUE(qm::writer_exists());
        EXPECT_EQ(global.move, 0);
        press(kX);  // the first page shown whole
        step();
        press(kZ);  // on to the question
        step(60);   // the question is typed out, its cursor on yes
        // The cursor starts on yes, so only a no has to move it.
        if (!c.yes) press(kDown);
        step();
        press(kZ);
        step(4);
        closeText();
        step(2);
        EXPECT_EQ(global.gold, c.goldAfter);
        EXPECT_EQ(global.flag[498], c.boughtAfter);
        // The machine set move to 0 when it began to ask; it must be back at 1, or the player
        // could not walk on.
        EXPECT_EQ(global.move, 1);
        EXPECT_FALSE(qm::writer_exists());  // the press that closed the box asked nothing again
    }
}

TEST_F(Pickups, TheTicketMachineAsksOnlyAPlayerBelowItFacingItWithTheMenuClosed) {
    global.flag[454] = 1;
    enter(qm::room_mines11, "A");
    auto* machine = rt::instance_first<qm::obj_ticketmachine>();
    // The same spot that talkTo() would choose, but facing right instead of up, so the direction
    // alone must keep the machine silent.
    placePlayer(machine->x, machine->bbox_bottom() - 21, 0);
    step();
    press(kZ);
    step(2);
    EXPECT_FALSE(qm::writer_exists());
}

}  // namespace
}  // namespace ow_test
