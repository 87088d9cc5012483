// The credits: the title, the chapter-3 line, the list rising ever more
// slowly, the soul fading in, and no key that leaves the screen.
#include "chapter2/credits.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "tests/chapter2/end_fixture.h"

namespace ch2_test {
namespace {

using qm::global;

TEST_F(EndTest, TheCreditsRiseEverSlowerAndNothingLeavesThem) {
    enter(qm::room_chaptercredits, "Null", 270, false);
    auto* title = rt::instance_first<qm::obj_title_demo>();
    auto* soul = rt::instance_first<qm::obj_creditssoul>();
    ASSERT_TRUE(title && soul);
    EXPECT_EQ(std::count(global.msg[1].begin(), global.msg[1].end(), '#'), 16 + 16);
    step(58);
    EXPECT_EQ(title->image_index, 0);
    step(2);
    EXPECT_EQ(title->image_index, 1) << "the chapter-3 line from the second second";
    step(61);
    EXPECT_EQ(title->vspeed(), -0.5);
    step(1110);
    EXPECT_EQ(title->vspeed(), -0.25);
    EXPECT_EQ(soul->fade, 1);
    EXPECT_NEAR(title->y, -555, 1);
    step(200);
    EXPECT_EQ(soul->image_alpha, 1);
    EXPECT_EQ(soul->sprite_index, rt::sprite_find("spr_creditssoul"));
    for (int key : {kZ, kX, kC}) press(key);
    step(1000);
    EXPECT_EQ(rt::room(), qm::room_chaptercredits);
    EXPECT_GT(title->y, -572.5);
    EXPECT_LT(title->y, -572);
}

// The lit title frame names the title screen's key; the credits answer no
// key, so they draw that frame without its key line (rows 218 to 228).
TEST_F(EndTest, TheCreditsTitleLeavesOutTheKeyLine) {
    enter(qm::room_chaptercredits, "Null", 270, false);
    step(61);
    const int title = rt::sprite_find("spr_gametitle");
    int rows = 0;
    for (const rt::DrawCommand& c : rt::engine().draw.commands)
        if (const auto* d = std::get_if<rt::DrawSprite>(&c.op); d && d->sprite == title) {
            EXPECT_EQ(d->frame, 1);
            ASSERT_GE(d->h, 0) << "drawn in parts";
            EXPECT_TRUE(d->top + d->h <= 218 || d->top >= 229) << d->top;
            rows += d->h;
        }
    EXPECT_EQ(rows, 240 - 11);
}

}  // namespace
}  // namespace ch2_test
