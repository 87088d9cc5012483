// Meeting the ghost guide in room_forest2 on both routes and with either
// answer, from the trigger to flag 13, and the visits after it.
#include "battle/entry.h"
#include "chapter2/guide.h"
#include "chapter2/guide_meeting.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "dialogue/choicers.h"
#include "scenes/scene_texts.h"
#include "tests/chapter2/forest_fixture.h"

namespace ow_test {
namespace {

using qm::global;

class GuideMeeting : public ForestScene {
protected:
    qm::obj_zavovo_1* guide() { return rt::instance_first<qm::obj_zavovo_1>(); }
    qm::obj_zavovomeet* scene() { return rt::instance_first<qm::obj_zavovomeet>(); }
    // Into the room from the west, onto the trigger across the road.
    void meet(double genocide) {
        global.genocide = genocide;
        enter(qm::room_forest2, "B", 0);
        placePlayer(290, 100, 0);
        ASSERT_GE(stepUntil([] { return qm::writer_exists(); }, 5), 0);
    }
    // Reads boxes up to the choice and gives answer `row`.
    void answer(int row) {
        for (int i = 0; i < 4000 && page() != 3; ++i) writer() && i % 3 == 2 ? press(kZ) : step();
        ASSERT_EQ(page(), 3);
        stepUntil([] { return rt::instance_exists<qm::par_choicer>(); }, 200);
        if (row == 1) press(kDown);
        press(kZ);
    }
};

struct Answer {
    const char* name;
    double genocide;
    int row;
    const char* reply;  // the branch both rows give
};

class Answers : public GuideMeeting, public ::testing::WithParamInterface<Answer> {};

TEST_P(Answers, EitherAnswerGetsTheRoutesReplyAndTheMeetingEndsOnceHeIsGone) {
    const Answer& a = GetParam();
    meet(a.genocide);
    EXPECT_EQ(global.move, 0);
    EXPECT_TRUE(rt::instance_exists<qm::obj_falsewarning>());
    answer(a.row);
    step(3);
    ASSERT_TRUE(qm::writer_exists());
    EXPECT_EQ(writer()->originalstring, qm::scene_text(a.reply)[0]);
    ASSERT_TRUE(playUntil([] { return global.flag[13] == 1; }));
    EXPECT_EQ(guide(), nullptr);
    EXPECT_EQ(global.move, 1);
    EXPECT_TRUE(instances_of("obj_plotwall").empty());
    EXPECT_EQ(scene(), nullptr);
    // Later visits: no guide, no trigger, no walls.
    enter(qm::room_forest2, "B", 0);
    placePlayer(290, 100, 0);
    step(5);
    EXPECT_FALSE(qm::writer_exists());
    EXPECT_TRUE(instances_of("obj_zavovo_1").empty());
    EXPECT_TRUE(instances_of("obj_plotwall").empty());
}

INSTANTIATE_TEST_SUITE_P(GuideMeeting, Answers,
                         ::testing::Values(Answer{"FriendlyFirst", 0, 0, "guide.serious"},
                                           Answer{"FriendlySecond", 0, 1, "guide.serious"},
                                           Answer{"HarshFirst", 1, 0, "guide.hurt"},
                                           Answer{"HarshSecond", 1, 1, "guide.hurt"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(GuideMeeting, HisDashStopsAtX240) {
    meet(0);
    EXPECT_EQ(stepUntil([&] { return guide()->hspeed() == 0; }, 60) >= 0, true);
    EXPECT_EQ(guide()->x, 240);
}

// He turns to the player on the second page of the box before his walk:
// his name on the normal route, his friendlessness on the killing route.
struct Turn {
    const char* name;
    double genocide;
    const char* sprite;
};

class Turns : public GuideMeeting, public ::testing::WithParamInterface<Turn> {};

TEST_P(Turns, HeTurnsToThePlayerOnTheSecondPageBeforeHisWalk) {
    meet(GetParam().genocide);
    auto acting7 = [&] { return scene() && scene()->act == 7 && page() == 1; };
    for (int i = 0; i < 4000 && !acting7(); ++i) writer() && i % 3 == 2 ? press(kZ) : step();
    ASSERT_TRUE(acting7());
    step(2);
    EXPECT_EQ(guide()->sprite_index, rt::sprite_find(GetParam().sprite));
}

INSTANTIATE_TEST_SUITE_P(GuideMeeting, Turns,
                         ::testing::Values(Turn{"Normal", 0, "spr_zavovo_right"},
                                           Turn{"Killing", 1, "spr_zavovo_right_geno"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ow_test
