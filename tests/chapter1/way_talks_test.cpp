// Kestrin's talks on the way to the office: when each plays, what is left
// to say afterwards, and where the player faces.
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "dialogue/obj_writer.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

class WayTalks : public OverworldTest {
protected:
    // The page count is the highest zero-based stringno seen plus one, so a box that ends on index
    // 2 gives 3, and no box at all gives 0. Confirm goes in on every third pass, and the cap of
    // 900 keeps a box that never closes from hanging the test.
    size_t readBox() {
        size_t pages = 0;
        for (int i = 0; i < 900 && qm::writer_exists(); ++i) {
            if (auto* w = rt::instance_first<qm::OBJ_WRITER>()) pages = std::max(pages, size_t(w->stringno) + 1);
            i % 3 == 2 ? press(kZ) : step();
        }
        return pages;
    }
};

TEST_F(WayTalks, EachTalkPlaysOnEntryWhileItsTimeLasts) {
    struct Case {
        int room;
        double bombKingFought;
        size_t pages;  // 0: no talk
    };
    // Flag 456 silences only the talk in room_mines13, which drops from 3 pages to none;
    // room_mines16 gives 8 either way.
    for (const Case& c : {Case{qm::room_mines13, 0, 3}, Case{qm::room_mines13, 1, 0}, Case{qm::room_mines16, 0, 8},
                          Case{qm::room_mines16, 1, 8}}) {
        SCOPED_TRACE(std::to_string(c.room) + " " + std::to_string(c.bombKingFought));
        global.flag[456] = c.bombKingFought;
        // The second entry shows that hearing a talk does not use it up.
        for (int visit = 0; visit < 2; ++visit) {
            enter(c.room, "A", 270);
            step(2);
            EXPECT_EQ(readBox(), c.pages);
        }
        if (c.room == qm::room_mines16) {
            EXPECT_EQ(player().direction(), 90);
        }
    }
}

TEST_F(WayTalks, AfterTheAlmostThereTalkSheRemindsWithItsLastTwoPages) {
    enter(qm::room_mines13, "A", 270);
    step(2);
    readBox();
    auto kestrin = instances_of("obj_kestrin_8");
    ASSERT_EQ(kestrin.size(), 1u);
    EXPECT_EQ(kestrin.front()->direction(), 90);
    placePlayer(262, 124, 270);  // on her talk point
    step();
    press(kZ);
    ASSERT_TRUE(qm::writer_exists());
    EXPECT_EQ(rt::instance_first<qm::OBJ_WRITER>()->mystring.front(), qm::global.msg[0]);
    // readBox counts afresh for this new box, so 2 is the reminder's own length.
    EXPECT_EQ(readBox(), 2u);
}

}  // namespace
}  // namespace ow_test
