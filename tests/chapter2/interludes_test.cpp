// The two interludes: each runs by itself behind its cover, shows its
// talks with their page counts and ends in its room; Kestrin's word about
// the human depends on a boss spared since the game was started or loaded.
#include "chapter2/camera_zoom.h"
#include "chapter2/interlude_actors.h"
#include "chapter2/skeleton_house.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "runtime/engine.h"
#include "tests/chapter2/end_fixture.h"

namespace ch2_test {
namespace {

using qm::global;

TEST_F(EndTest, TheSkeletonHouseZoomsOnWenkAndEndsBackInTheForest) {
    for (double spared : {0, 1}) {
        SCOPED_TRACE(spared);
        global.boss_defeat[0] = spared;
        enter(qm::ROOM_WENKHOUSE, "Null", 270, false);
        double smallest = 320, atKestrinsVisit = 0;
        std::string human;
        auto boxes = pageUntil([&] {
            smallest = std::min(smallest, rt::engine().view().w);
            if (rt::room() == qm::ROOM_WENKHOUSE && shownPage() >= 0 && global.facechoice == 2) {
                atKestrinsVisit = rt::engine().view().w;
                if (shownPage() == 9) human = global.msg[9];
            }
            return rt::room() == qm::room_forest10;
        });
        EXPECT_EQ(boxes, (std::vector<int>{1, 9, 13, 7, 5, 26}));
        EXPECT_EQ(smallest, 160) << "the zoom doubles the view";
        EXPECT_EQ(atKestrinsVisit, 320) << "and gives it back whole";
        EXPECT_EQ(human.find("好 好") != std::string::npos, spared == 1);
        EXPECT_EQ(rt::room(), qm::room_forest10);
        EXPECT_EQ(global.nextpos, "B");
    }
}

// Before the house shows, its cover hides all of the view, also the view
// that starts 20 px down the room.
TEST_F(EndTest, TheCoverHidesTheWholeViewBeforeTheHouseShows) {
    for (int room : {qm::ROOM_WENKHOUSE, qm::room_rayshouse}) {
        SCOPED_TRACE(room);
        enter(room, "Null", 270, false);
        step(2);
        const double top = rt::view_yview(), bottom = top + rt::view_hview();
        bool covered = false;
        for (const rt::DrawCommand& c : rt::engine().draw.commands)
            if (const auto* r = std::get_if<rt::DrawRect>(&c.op))
                covered = covered || (r->color == rt::c_black && r->alpha >= 1 && !r->outline && r->y1 <= top &&
                                      r->y2 >= bottom && r->x1 <= rt::view_xview() && r->x2 >= rt::view_xview() + 320);
        EXPECT_TRUE(covered);
    }
}

TEST_F(EndTest, AtVuzsHouseTheSlapEndsInTheCredits) {
    enter(qm::room_rayshouse, "Null", 270, false);
    bool slapped = false;
    auto boxes = pageUntil([&] {
        const auto* k = rt::instance_first<qm::obj_rayskestrin>();
        slapped = slapped || (k && k->sprite_index == rt::sprite_find("spr_kestrin_slapped"));
        return rt::room() == qm::room_chaptercredits;
    });
    EXPECT_EQ(boxes, (std::vector<int>{31, 2}));
    EXPECT_TRUE(slapped);
    EXPECT_EQ(rt::room(), qm::room_chaptercredits);
}

}  // namespace
}  // namespace ch2_test
