// The chapter's end: the guide's farewell and the fade to Vuz's house on
// the normal route; the unseen voice, its middle pages by the deaths in the
// three-ghost battle, and the flower before the cut to the credits.
#include "chapter2/forest_end.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "tests/chapter2/end_fixture.h"

namespace ch2_test {
namespace {

using qm::global;

class ForestEnd : public EndTest {
protected:
    void walkIntoTheEnd() {
        placePlayer(140, 300, 90);  // the feet in the band across the path
        step(2);
    }
};

TEST_F(ForestEnd, TheGuidesFarewellFadesToVuzsHouse) {
    enter(qm::room_forestend, "B", 90);
    walkIntoTheEnd();
    EXPECT_EQ(global.move, 0);
    EXPECT_EQ(global.cutscene, 1);
    EXPECT_EQ(player().sprite_index, rt::sprite_find("spr_player_scared"));
    EXPECT_EQ(player().image_speed, 0.5);
    auto boxes = pageUntil([] { return rt::room() == qm::room_rayshouse; });
    EXPECT_EQ(boxes, (std::vector<int>{1, 3, 17}));
    EXPECT_EQ(rt::room(), qm::room_rayshouse);
}

TEST_F(ForestEnd, TheVoiceKnowsOfADeathAndTheFlowerCutsToTheCredits) {
    struct Case {
        double deaths;
        const char* middle;  // page 4 of the voice
    };
    for (const Case& c : {Case{0, "* 而 且 你 一 次 &  都 没 有 死 。/"}, Case{1, "* 我 们 都 知 道 ,&  你 刚 才 &  在 那 里 死 过 。/"}}) {
        SCOPED_TRACE(c.deaths);
        global.genocide = 1;
        setDeaths(c.deaths);
        enter(qm::room_forestend, "B", 90);
        walkIntoTheEnd();
        ASSERT_GE(shownPage(), 0);
        EXPECT_EQ(global.msg[4], c.middle);
        auto boxes = pageUntil([] { return rt::room() == qm::room_chaptercredits; });
        EXPECT_EQ(boxes, (std::vector<int>{20, 1}));
        EXPECT_EQ(rt::room(), qm::room_chaptercredits);
    }
}

// Without the guide, and with the fade gone before it changed the room,
// the farewell still ends in Vuz's house.
TEST_F(ForestEnd, TheFarewellGoesOnWithoutItsGuideOrItsFade) {
    enter(qm::room_forestend, "B", 90);
    for (rt::GameObject* g : instances_of("obj_zavovo_1")) g->destroy();
    walkIntoTheEnd();
    auto boxes = pageUntil([] {
        for (rt::GameObject* f : instances_of("obj_fadeout")) f->destroy();
        return rt::room() == qm::room_rayshouse;
    });
    EXPECT_EQ(boxes, (std::vector<int>{1, 3, 17}));
    EXPECT_EQ(rt::room(), qm::room_rayshouse);
}

}  // namespace
}  // namespace ch2_test
