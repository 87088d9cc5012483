// The bullies' show on the circus stage: the normal route into the battle
// of the two bullies and its aftermath, the killing route into the battle
// of the three ghosts with and without an earlier death there, and the
// stage once it is done.
#include "chapter2/stage_boss.h"
#include "chapter2/stage_lights.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "overworld/darkness.h"
#include "runtime/files.h"
#include "tests/chapter2/end_fixture.h"

namespace ch2_test {
namespace {

using qm::global;

class StageShow : public EndTest {
protected:
    void walkIntoTheShow() {
        placePlayer(118, 170, 0);  // the feet on the audience's floor, in the band
        step(2);
    }
    static bool battleWarned() { return !instances_of("obj_battlewarning").empty(); }
};

TEST_F(StageShow, TheNormalRouteLightsTheShowThenGoesBlackIntoTheTwoGhostBattle) {
    enter(qm::room_circusstage, "A", 0);
    EXPECT_EQ(instances_of("obj_stagelights").size(), 6u);
    walkIntoTheShow();
    EXPECT_EQ(global.move, 0);
    // The lights' fade while each page of the show's long box is open.
    std::map<int, double> fadeOnPage;
    auto boxes = pageUntil([&] {
        const auto* boss = rt::instance_first<qm::obj_rurazevudude_boss>();
        const auto* light = rt::instance_first<qm::obj_stagelights>();
        if (boss && boss->act == 10 && light && shownPage() >= 0) fadeOnPage[shownPage()] = light->fade;
        return battleWarned();
    });
    EXPECT_EQ(boxes, (std::vector<int>{1, 6, 6, 9, 21, 1}));
    EXPECT_EQ(fadeOnPage[1], 1);
    EXPECT_EQ(fadeOnPage[2], -1) << "the interruption puts the lights out";
    EXPECT_EQ(fadeOnPage[16], -1);
    EXPECT_EQ(fadeOnPage[17], 1) << "the opening line again brings them back";
    EXPECT_EQ(global.battlename, "比利特雷弗");
    EXPECT_EQ(global.move, 0);
    EXPECT_FALSE(rt::instance_exists<qm::obj_stagelights>());
    EXPECT_EQ(rt::instance_first<qm::obj_blindness>()->abyss, 1);
}

// A show whose bullies and guide are gone still comes to its battle.
TEST_F(StageShow, TheShowGoesOnWithoutItsActors) {
    for (double route : {0, 1}) {
        SCOPED_TRACE(route);
        global.genocide = route;
        enter(qm::room_circusstage, "A", 0);
        for (const char* type : {"obj_ruraze_1", "obj_vudude_1", "obj_puzzlezavovo"})
            for (rt::GameObject* o : instances_of(type)) o->destroy();
        walkIntoTheShow();
        pageUntil(battleWarned);
        EXPECT_EQ(global.battlename, route == 1 ? "斯密祈" : "比利特雷弗");
    }
}

TEST_F(StageShow, BackFromTheBattleTheGuideSpeaksUpAndTheStageIsDoneForGood) {
    global.flag[26] = 1;
    enter(qm::room_circusstage, "A", 0, false);
    auto boxes = pageUntil([] { return !rt::instance_exists<qm::obj_rurazevudude_boss>(); });
    EXPECT_EQ(boxes, (std::vector<int>{18, 5}));
    EXPECT_EQ(global.flag[26], 2);
    EXPECT_EQ(global.move, 1);
    EXPECT_EQ(rt::IniFile::open(e.files, "game0.ini").readReal("斯密祈", "Met", 0), 1);
    EXPECT_TRUE(instances_of("obj_plotwall").empty());
    enter(qm::room_circusstage, "A", 0);
    EXPECT_FALSE(rt::instance_exists<qm::obj_rurazevudude_boss>());
    EXPECT_TRUE(instances_of("obj_plotwall").empty());
}

// After a death in the three-ghost battle the guide stands changed from the
// start and the touch goes straight to the bullies' cheering.
TEST_F(StageShow, TheKillingRouteChangesTheGuideIntoTheThreeGhostBattle) {
    struct Case {
        double deaths;
        std::vector<int> boxes;
    };
    for (const Case& c : {Case{0, {5, 4, 6, 1, 4, 2}}, Case{1, {4, 2}}}) {
        SCOPED_TRACE(c.deaths);
        global.genocide = 1;
        global.flag[26] = 0;
        setDeaths(c.deaths);
        enter(qm::room_circusstage, "A", 0);
        EXPECT_EQ(rt::instance_exists<qm::obj_realzavovo>(), c.deaths > 0);
        walkIntoTheShow();
        // The last look of the pulse, seen while act 10 waits.
        double frame = -1, dark = -1, floating = -1;
        auto boxes = pageUntil([&] {
            const auto* boss = rt::instance_first<qm::obj_rurazevudude_boss>();
            const auto* real = rt::instance_first<qm::obj_realzavovo>();
            if (boss && real && boss->act == 10) {
                frame = real->image_index;
                dark = boss->dark;
                floating = boss->floating;
            }
            return battleWarned();
        });
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(global.battlename, "斯密祈");
        EXPECT_EQ(global.transformedzavovo, 1);
        if (c.deaths == 0) {
            EXPECT_EQ(frame, 3) << "the change shows its last frame";
            EXPECT_EQ(dark, 1) << "and the pulse stops with the room black";
            EXPECT_EQ(floating, 0);
        }
        const auto* real = rt::instance_first<qm::obj_realzavovo>();
        ASSERT_NE(real, nullptr);
        EXPECT_EQ(real->sprite_index, rt::sprite_find("spr_snotch_front"));
    }
}

}  // namespace
}  // namespace ch2_test
