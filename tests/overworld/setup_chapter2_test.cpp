// What the creation code of chapter 2's rooms sets up by route on entry:
// the signs' pages, the gags that take three signs' places, the killing
// route's tile layer, the shrine's curtain, the dark lasers and the mirrors.
#include <algorithm>

#include "core/globals.h"
#include "core/room_table.h"
#include "overworld/solids.h"
#include "overworld/talk.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

using qm::global;

// Stand-ins for the story's objects that the rooms set up.
struct obj_snowlegs_interaction : rt::GameObject {
    RT_OBJECT(obj_snowlegs_interaction, rt::GameObject)
};

class Chapter2SetUp : public OverworldTest {
protected:
    template <class T>
    void place(int room, int count, double x = 0, double y = 0) {
        if (!e.registry.has(T::staticType().name)) e.registry.add<T>();
        for (int i = 0; i < count; ++i) e.roomDef(room)->instances.push_back({T::staticType().name, x + 20 * i, y, {}, 0});
    }
    bool hasLayer(double depth) {
        const auto& layers = e.tileLayers();
        return std::any_of(layers.begin(), layers.end(), [&](const rt::TileLayer& l) { return l.depth == depth; });
    }
    std::vector<std::string> pagesOf(int sign) {
        return qm::pages_of(e.all<qm::obj_interactregular>().at(size_t(sign))->msg);
    }
};

// The three signs that the killing route's gags replace, each where it stood.
TEST_F(Chapter2SetUp, OnTheKillingRouteTheGagTakesTheSignsPlace) {
    place<obj_snowlegs_interaction>(qm::room_forest1, 0);
    struct Case {
        int room;
        const char* gag;
    };
    for (const Case& c : {Case{qm::room_forest1, "obj_snowlegs_interaction"}, Case{qm::room_forest2, ""},
                          Case{qm::room_circustent2, ""}}) {
        for (double genocide : {0.0, 1.0}) {
            SCOPED_TRACE(e.roomDef(c.room)->name + (genocide == 1 ? " killing" : " normal"));
            global.genocide = genocide;
            enter(c.room, "A");
            EXPECT_EQ(rt::instance_number<qm::obj_interactregular>(), genocide == 1 ? 0 : 1);
            if (*c.gag) {
                const auto gags = instances_of(c.gag);
                ASSERT_EQ(gags.size(), genocide == 1 ? 1u : 0u);
                if (!gags.empty()) {
                    EXPECT_EQ(std::pair(gags[0]->x, gags[0]->y), std::pair(140.0, 80.0));
                }
            }
        }
    }
}

TEST_F(Chapter2SetUp, TheThornsOfTheTundraShowOnlyOnTheKillingRoute) {
    for (double genocide : {0.0, 1.0}) {
        global.genocide = genocide;
        enter(qm::room_tundra1);
        EXPECT_EQ(hasLayer(-100), genocide == 1);
    }
}

// A sign says its second pages on the killing route; the fellow by the tree
// of room_forest5 drops his stages there.
TEST_F(Chapter2SetUp, SignsSayTheirKillingRoutePages) {
    global.genocide = 0;
    enter(qm::room_forest5, "A");
    auto* fellow = e.first<qm::obj_interactregular>();
    ASSERT_NE(fellow, nullptr);
    EXPECT_EQ(fellow->acted, 1);
    EXPECT_EQ(fellow->stagePages(0).size(), 4u);

    global.genocide = 1;
    enter(qm::room_forest5, "A");
    fellow = e.first<qm::obj_interactregular>();
    EXPECT_EQ(fellow->acted, 0);
    EXPECT_EQ(pagesOf(0).size(), 2u);
    EXPECT_NE(pagesOf(0)[1].find("\\R"), std::string::npos);

    // The snow heap of the tundra: two pages either way, other words.
    enter(qm::room_tundra1);
    const std::vector<std::string> killing = pagesOf(1);
    global.genocide = 0;
    enter(qm::room_tundra1);
    EXPECT_EQ(pagesOf(1).size(), 2u);
    EXPECT_EQ(killing.size(), 2u);
    EXPECT_NE(pagesOf(1)[0], killing[0]);
}

TEST_F(Chapter2SetUp, TheShrinesCurtainOpensAfterTheShowAndThePaidWin) {
    struct Case {
        double show, paid;
        bool open;
    };
    for (const Case& c : {Case{2, 1, true}, Case{2, 2, true}, Case{1, 1, false}, Case{2, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "flag[26] " << c.show << ", flag[28] " << c.paid);
        global.flag[26] = c.show;
        global.flag[28] = c.paid;
        enter(qm::room_circustent2, "B");
        EXPECT_EQ(hasLayer(999990), !c.open);
        EXPECT_EQ(rt::instance_number<qm::obj_plotwall>(), c.open ? 0 : 1);
    }
}

TEST_F(Chapter2SetUp, TheIceRoomsStartSomeLasersDark) {
    struct Case {
        int room;
        int dark;
    };
    for (const Case& c : {Case{qm::room_forest7, 3}, Case{qm::room_forest12, 4}}) {
        SCOPED_TRACE(e.roomDef(c.room)->name);
        enter(c.room, "A");
        const std::vector<rt::GameObject*> lasers = instances_of("obj_icelaser");
        ASSERT_GT(lasers.size(), size_t(c.dark));
        for (size_t i = 0; i < lasers.size(); ++i) EXPECT_EQ(lasers[i]->image_index, int(i) < c.dark ? 1 : 0) << i;
    }
}

TEST_F(Chapter2SetUp, TheMirrorsStandSolvedOnceTheBeamWasReceived) {
    for (double solved : {0.0, 1.0}) {
        global.areapop[1] = solved;
        enter(qm::room_forest4, "A");
        const std::vector<rt::GameObject*> mirrors = instances_of("obj_mirror");
        ASSERT_EQ(mirrors.size(), 4u);
        for (size_t i = 0; i < mirrors.size(); ++i) EXPECT_EQ(mirrors[i]->direction(), solved == 1 ? 90 : 90.0 * double(i));
    }
}

}  // namespace
}  // namespace ow_test
