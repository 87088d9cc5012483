// The ice-block puzzles in their rooms: solved, failed and reset; the
// slides' stops; the lasers' switch; a block that nothing would stop.
#include "chapter2/ice_blocks.h"
#include "chapter2/ice_lasers.h"
#include "chapter2/light_beams.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "overworld/menu.h"
#include "overworld/solids.h"
#include "tests/chapter2/puzzle_fixture.h"

namespace ow_test {
namespace {

using qm::global;

class IcePuzzles : public PuzzleTest {};

struct IceCase {
    const char* what;
    int room;
    double encounterFlag;
    const char* block;
    int entry;
    double solved;
    const char* solution;  // pushes, 'S' the switch
    const char* failure;   // from the start: the block comes back to its start
};

const IceCase kIce[] = {
    {"the plain pond", qm::room_forest3, 457, "obj_iceblock", 0, 1, "RDLULD", "DL"},
    {"the lasers' pond", qm::room_forest7, 460, "obj_iceblock_2", 3, 2, "SRSURSDSL", "R"},
    {"the beam's pond", qm::room_forest12, 461, "obj_iceblock_3", 4, 1, "SUSRSURDL", "U"},
};

TEST_F(IcePuzzles, EachPondIsSolvedByItsRoadFailsBackToTheStartAndIsSetAnewOnEntry) {
    for (const IceCase& c : kIce) {
        SCOPED_TRACE(c.what);
        global = qm::GameGlobals{};
        enterQuiet(c.room, c.encounterFlag);
        rt::GameObject* block = &first(c.block);
        const double sx = block->x, sy = block->y;

        play(*block, c.failure);  // onto a failure cell or into a lit laser
        EXPECT_EQ(block->x, sx);
        EXPECT_EQ(block->y, sy);
        EXPECT_EQ(global.move, 1);

        play(*block, std::string(c.solution).substr(0, 3));  // halfway, then out and in again
        enter(c.room);
        block = &first(c.block);
        EXPECT_EQ(block->x, sx);
        EXPECT_EQ(block->y, sy);

        play(*block, c.solution);
        step(40);  // the beam's pond: the beam climbs to its receiver
        EXPECT_EQ(global.areapop[c.entry], c.solved);
        const double wx = first("obj_winzone").x, wy = first("obj_winzone").y;
        EXPECT_EQ(block->x, wx);
        EXPECT_EQ(block->y, wy);
        step();
        EXPECT_TRUE(instances_of("obj_plotwall").empty());
        for (rt::GameObject* s : instances_of("obj_spikes")) EXPECT_EQ(s->image_index, 1);

        enter(c.room);  // solved for good: the block on its cell, every laser dark
        EXPECT_EQ(first(c.block).x, wx);
        for (rt::GameObject* l : instances_of("obj_icelaser")) EXPECT_EQ(l->image_index, 1);
        EXPECT_TRUE(instances_of("obj_puzzlezavovo").empty());
    }
}

TEST_F(IcePuzzles, ASlideStopsOnTheGridInTheCellBeforeASnowBank) {
    struct Case {
        const char* what;
        double from, bank;
        char dir;
        double to;
    };
    const std::vector<Case> cases = {
        {"right, from off the grid", 97, 180, 'R', 160},
        {"left, a bank of one cell", 200, 60, 'L', 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(buildRoom(20, 200, {{"obj_iceblock", c.from, 100}, {"obj_boxwall", c.bank, 100}}));
        auto& block = first("obj_iceblock");
        push(block, c.dir);
        EXPECT_EQ(block.x, c.to);
        EXPECT_EQ(global.move, 1);
    }
}

// Fault: a block with nothing on its way must not slide on for ever with
// the player held.
TEST_F(IcePuzzles, ABlockThatWouldLeaveTheRoomOrEnterAWallGoesBackToItsStart) {
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        char dir;
    };
    const std::vector<Case> cases = {
        {"the room's edge", {{"obj_iceblock", 100, 100}}, 'L'},
        {"a wall", {{"obj_iceblock", 100, 100}, wall(200, 60, 20, 100)}, 'R'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(buildRoom(20, 200, c.pieces));
        auto& block = first("obj_iceblock");
        push(block, c.dir);
        EXPECT_EQ(block.x, 100);
        EXPECT_EQ(block.y, 100);
        EXPECT_EQ(block.hspeed(), 0);
        EXPECT_EQ(global.move, 1);
    }
}

TEST_F(IcePuzzles, TheSwitchSwapsTheLasersOnConfirmButNotWhileABoxOrTheMenuIsOpen) {
    enterQuiet(qm::room_forest7, 460);
    const std::vector<rt::GameObject*> lasers = instances_of("obj_icelaser");
    ASSERT_EQ(lasers.size(), 5u);
    auto frames = [&] {
        std::string s;
        for (const rt::GameObject* l : lasers) s += std::to_string(int(l->image_index));
        return s;
    };
    EXPECT_EQ(frames(), "11100");
    pressConfirm();
    EXPECT_EQ(frames(), "00011");
    EXPECT_EQ(first("obj_iceswitch").image_index, 1);
    global.msc = 0;
    global.msg[0] = "* ./%";
    qm::writer_create(0, 0);
    pressConfirm();
    EXPECT_EQ(frames(), "00011");
    closeText();
    rt::instance_create<qm::obj_CMenu>(0, 0);
    pressConfirm();
    EXPECT_EQ(frames(), "00011");
}

// On the beam's pond the block on its cell cannot be pushed off it.
TEST_F(IcePuzzles, TheBeamsBlockSnapsBackOntoItsCellAndRestartsTheBeam) {
    enterQuiet(qm::room_forest12, 461);
    auto& block = first("obj_iceblock_3");
    const auto& win = first("obj_winzone");
    block.x = win.x;
    block.y = win.y;
    step(5);
    auto* beam = rt::instance_first<qm::obj_lightstart_2>();
    ASSERT_NE(beam, nullptr);
    const double head = beam->headX();
    push(block, 'L');
    EXPECT_EQ(block.x, win.x);
    EXPECT_LT(beam->headX(), head);  // started anew from its source
}

}  // namespace
}  // namespace ow_test
