// Kestrin's actors: the first save block, her removal on the visits after
// her room's part, the facing sprites by route and by Varero's fate.
#include "chapter1/companion.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "shell/save_point.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

// Each test enters a room through the fixture, places the player or changes globals, and steps
// whole frames before looking at her actors. Rooms build their instances from global.flag on
// entry, so flags have to be set before enter().
class Companion : public OverworldTest {};

// The first half reaches the save menu by talking. The second half leaves it without saving and
// enters again, which shows that flag[2] keeps the block and her actor away, not a written save
// file.
TEST_F(Companion, OpeningTheSaveMenuAndReturningOpensTheWayOn) {
    enter(qm::room_mines1, "A", 270);
    ASSERT_EQ(instances_of("obj_kestrinblock").size(), 1u);
    ASSERT_EQ(instances_of("obj_kestrin_2").size(), 1u);
    placePlayer(262, 200, 270);  // standing on the flower bed
    step();
    press(kZ);
    ASSERT_TRUE(qm::writer_exists());
    auto* point = rt::instance_first<qm::obj_flowerbed_save>();
    // Bounded at 200 rounds, so a menu that never opens fails at the assertion below instead of
    // hanging the run.
    for (int i = 0; i < 200 && point->saving == 0; ++i) {
        press(kShift);
        press(kZ);
    }
    ASSERT_EQ(point->saving, 1);
    step();
    EXPECT_EQ(global.flag[2], 1);
    EXPECT_TRUE(instances_of("obj_kestrinblock").empty());
    EXPECT_TRUE(instances_of("obj_kestrin_2").empty());
    press(kRight);
    press(kZ);  // 返回: no save
    EXPECT_FALSE(saves.exists("file00"));
    enter(qm::room_mines1, "A", 270);
    EXPECT_TRUE(instances_of("obj_kestrinblock").empty());
    EXPECT_TRUE(instances_of("obj_kestrin_2").empty());
}

// Counterpart to the save menu test: crossing into room_mines2 and coming back by the other
// entrance leaves flag[2] at 0, so the block is built again.
TEST_F(Companion, WalkingOutOfTheRoomLeavesTheBlockStanding) {
    enter(qm::room_mines1, "A", 270);
    enter(qm::room_mines2, "A", 270);
    EXPECT_EQ(global.flag[2], 0);
    enter(qm::room_mines1, "B", 90);
    EXPECT_EQ(instances_of("obj_kestrinblock").size(), 1u);
}

TEST_F(Companion, SheIsGoneOnTheVisitsAfterHerRoomsPart) {
    struct Case {
        int room;
        const char* actor;
        const char* flag;  // set before the visit
        bool gone;
    };
    // The flag values are states, not a rising count: in room_mines5a she is present at flag[6]=2
    // and gone at flag[6]=1.
    const std::vector<Case> cases = {
        {qm::room_mines1, "obj_kestrin_2", "flag[2]=0", false},
        {qm::room_mines1, "obj_kestrin_2", "flag[2]=1", true},
        {qm::room_mines2, "obj_kestrin_3", "flag[3]=0", false},
        {qm::room_mines2, "obj_kestrin_3", "flag[3]=1", true},
        {qm::room_mines5a, "obj_kestrin_4", "flag[6]=2", false},
        {qm::room_mines5a, "obj_kestrin_4", "flag[6]=1", true},
        {qm::room_mines12, "obj_kestrin_7", "flag[8]=1", false},
        {qm::room_theoffice, "obj_kestrin_10", "flag[12]=1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.actor) + " " + c.flag);
        // Fresh globals for each row. Otherwise flag[2]=1 from the second row would carry over and
        // the check on the save block would hold without her removal setting it.
        global = qm::GameGlobals{};
        std::string error;
        ASSERT_TRUE(qm::set_global(global, c.flag, error)) << error;
        enter(c.room, "A", 270);
        step();
        EXPECT_EQ(instances_of(c.actor).empty(), c.gone);
        // In the rows that set only flag[3] or flag[6], flag[2] can be 1 here only because the
        // visit wrote it. The row that sets flag[2] itself has it from the start.
        if (c.gone) {
            EXPECT_EQ(global.flag[2], 1) << "her removal marks the save block passed";
        }
    }
}

TEST_F(Companion, HerFacingSpritesFollowTheRouteAndVarerosFate) {
    // The field killed goes into boss_defeat[1]. Directions are in degrees, counter-clockwise from
    // right, so 90 is up and 270 is down.
    struct Case {
        const char* actor;
        double genocide, killed, dir;
        const char* sprite;
    };
    // The neutral sprites cover left and front here, while facing up gives spr_kestrin_back on
    // either route. obj_kestrin_3 also takes slanted directions: 135 counts as up, 200 as left and
    // 300 as down. obj_kestrin_10 turns neutral from Varero's death alone, with genocide still 0.
    const std::vector<Case> cases = {
        {"obj_kestrin_3", 0, 0, 0, "spr_kestrin_right"},
        {"obj_kestrin_3", 0, 0, 135, "spr_kestrin_back"},
        {"obj_kestrin_3", 1, 0, 200, "spr_kestrin_neutral_left"},
        {"obj_kestrin_3", 1, 0, 90, "spr_kestrin_back"},
        {"obj_kestrin_3", 1, 0, 300, "spr_kestrin_neutral_front"},
        {"obj_kestrin_10", 0, 0, 180, "spr_kestrin_left"},
        {"obj_kestrin_10", 0, 1, 180, "spr_kestrin_neutral_left"},
        {"obj_kestrin_10", 1, 1, 90, "spr_kestrin_back"},
        {"obj_kestrin_10", 0, 0, 45, "spr_kestrin_front"},  // between facings: the sprite stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.actor) + " " + std::to_string(c.dir));
        global = qm::GameGlobals{};
        global.genocide = c.genocide;
        global.boss_defeat[1] = c.killed;
        // The actor is wrapped in a std::string because comparing two const char* would compare
        // addresses, not text. Each actor is tested in the room that places her.
        enter(std::string(c.actor) == "obj_kestrin_3" ? qm::room_mines2 : qm::room_theoffice, "A", 270);
        auto actors = instances_of(c.actor);
        ASSERT_EQ(actors.size(), 1u);
        actors.front()->set_direction(c.dir);
        step();
        EXPECT_EQ(actors.front()->sprite_index, rt::sprite_find(c.sprite));
    }
}

TEST_F(Companion, HerBlockTalksAtTheBottomToAPlayerHighInTheView) {
    enter(qm::room_mines1, "A", 270);
    placePlayer(220, 63, 90);  // right below the block, facing it, high in the view
    step();
    press(kZ);
    auto writers = instances_of("OBJ_WRITER");
    ASSERT_EQ(writers.size(), 1u);
    // Both heights are measured from the top of the view, so the check holds wherever the camera
    // has scrolled. The portrait sits 20 px below the writer.
    EXPECT_EQ(writers.front()->y, rt::view_yview() + 155);
    auto faces = instances_of("obj_face_kestrintalk");
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces.front()->y, rt::view_yview() + 175);
}

// In room_tundra1 her walk's end stops her on frame 0 and gives the parting
// 30 frames; once the parting is over she leaves instead.
TEST_F(Companion, WhereHerWalkEndsThePartingGoesOnOrSheLeaves) {
    for (const bool scene : {true, false}) {
        SCOPED_TRACE(scene ? "parting going on" : "parting over");
        global = qm::GameGlobals{};
        global.flag[27] = 1;  // nothing placed takes part
        enter(qm::room_tundra1, "Null", 270);
        // Cleared again before the parting is created by hand, so that only the entry itself sees
        // the flag set.
        global.flag[27] = 0;
        rt::GameObject* parting = scene ? e.create(*e.registry.find("obj_rimeholtentrance"), 0, 0) : nullptr;
        if (parting) {  // waiting for her, after her first talk
            // Disarmed, so the 30 found in this alarm at the end must have come from the end of
            // her walk.
            parting->alarm[0] = -1;
            parting->setField("act", "2");
        }
        auto* she = rt::instance_create<qm::obj_kestrin_3>(160, 100);
        const int herId = she->id;  // once she leaves she is freed: looked up by id
        // The path is 12 px long and she walks 3 px a frame, so she is at 169 after three frames
        // and reaches 172 on the fourth. The steps below stop on either side of that frame.
        const int walk = e.putPath({"path_kestrin_test", {{160, 100}, {172, 100}}, false});
        she->path_start(walk, 3, rt::PathEnd::Stop, true);
        // A running animation, so the zero speed and frame 0 checked later have to be set by the
        // walk's end.
        she->image_speed = 0.2;
        step(3);
        ASSERT_FALSE(she->destroyed());
        step();
        if (!scene) {
            EXPECT_EQ(e.find(herId), nullptr);
            // There is no parting in this pass, so the checks below, which read it, must not be
            // reached.
            continue;
        }
        ASSERT_NE(e.find(herId), nullptr);
        EXPECT_EQ(she->x, 172);
        EXPECT_EQ(she->image_speed, 0);
        EXPECT_EQ(she->image_index, 0);
        EXPECT_EQ(parting->alarm[0], 30);
    }
}

}  // namespace
}  // namespace ow_test
