// The storage box's divided panel and the credits' coloured text.
#include "core/room_table.h"
#include "dialogue/box_helpers.h"
#include "dialogue/legacy_text_helpers.h"
#include "tests/dialogue/fixture.h"

namespace dialogue_test {

// Calls the box and credit helpers directly, with no text box open, and reads back the commands
// they leave in the engine's draw list. rects() and texts() each copy one kind of command in
// drawing order, so a test tells border, inside and dividers apart by index. A test that draws
// more than once clears the list in between, or older commands would shift those indexes.
class BoxHelpersTest : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        enter(qm::room_mines2);
        e.draw.clear();
    }
    std::vector<rt::DrawRect> rects() const {
        std::vector<rt::DrawRect> out;
        for (const rt::DrawCommand& c : e.draw.commands)
            if (const auto* r = std::get_if<rt::DrawRect>(&c.op)) out.push_back(*r);
        return out;
    }
    std::vector<rt::DrawText> texts() const {
        std::vector<rt::DrawText> out;
        for (const rt::DrawCommand& c : e.draw.commands)
            if (const auto* t = std::get_if<rt::DrawText>(&c.op)) out.push_back(*t);
        return out;
    }
};

TEST_F(BoxHelpersTest, TheStorageBoxPanelStopsItsDividerAtTheBar) {
    // The third argument is a margin from the right of the 320-pixel view: 320 - 20 = 300. The
    // border of 3 puts the inside at 20 + 3 = 23. A divider is centred on its offset, so the bar
    // starts at 15 + 195 - 1.5 = 208.5.
    qm::draw_dbox_separated2(20, 15, 20, 225, rt::c_white, rt::c_black, 3, 2, 140, 195);
    const auto r = rects();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].x1, 20);
    EXPECT_EQ(r[0].x2, 300);
    EXPECT_EQ(r[0].y2, 225);
    EXPECT_EQ(r[0].rx, 0);  // square corners
    EXPECT_EQ(r[1].x1, 23);
    EXPECT_EQ(r[1].color, rt::c_black);
    EXPECT_EQ(r[2].y1, 15 + 195 - 1.5);  // the horizontal bar
    EXPECT_EQ(r[2].x2, 300);
    EXPECT_EQ(r[3].x1, 20 + 140 - 1.5);  // the vertical one, down to the bar
    EXPECT_EQ(r[3].y2, 15 + 195);
    for (size_t i : {2u, 3u}) EXPECT_EQ(r[i].color, rt::c_white);

    e.draw.clear();
    qm::draw_dbox_separated2(20, 15, 20, 225, rt::c_white, rt::c_black, 3, "X", 140, 195);
    ASSERT_EQ(rects().size(), 3u);
    EXPECT_EQ(rects()[2].y2, 225);  // the whole height
    e.draw.clear();
    qm::draw_dbox_separated2(20, 15, 20, 225, rt::c_white, rt::c_black, 3, "none", 140, 195);
    EXPECT_EQ(rects().size(), 2u);
}

TEST_F(BoxHelpersTest, TheSurfaceBoxDrawsItsInsideOnASurfaceItFreesAgain) {
    // The second pass checks that the helper draws the same after freeing its surface. The handle
    // is dead by then, but the draw list still holds the size: x 23 to 297, both counted, is 275.
    for (int call = 0; call < 2; ++call) {
        e.draw.clear();
        qm::draw_dbox_aaa(20, 15, 20, 225, rt::c_white, rt::c_black, 3, "X", 2);
        const auto r = rects();
        ASSERT_EQ(r.size(), 3u);
            EXPECT_EQ(r[0].x2, 300);  // the outer box, on the screen
        EXPECT_EQ(r[1].x1, (20 + 20) / 1 - 3 - 1.5);  // the dividers, from the inside's edge
        EXPECT_EQ(r[2].x1, (20 + 20) / 2 - 3 - 1.5);
        const rt::DrawSurface* shown = nullptr;
        for (const rt::DrawCommand& c : e.draw.commands)
            if (const auto* d = std::get_if<rt::DrawSurface>(&c.op)) shown = d;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->x, 23);
        EXPECT_EQ(shown->y, 18);
        EXPECT_EQ(e.draw.surfaces[size_t(shown->surface)].w, 275);
        EXPECT_FALSE(rt::surface_exists(shown->surface));
    }
}

TEST_F(BoxHelpersTest, CreditTextSwitchesColourAndKeepsItsSecondLine) {
    rt::draw_set_font(7);
    // The first "#" moves down 14 pixels to y 34; the second returns to x 10 but stays at y 34, so
    // "d" lands on "c". "\Q" vanishes with its letter, and the closing backslash draws nothing.
    qm::draw_text_new(10, 20, "a\\YW:b#c#d\\Qe\\");
    const auto t = texts();
    ASSERT_EQ(t.size(), 7u);
    const std::vector<std::tuple<std::string, double, double, rt::Color>> want = {
        {"a", 10, 20, rt::c_white},  {"W", 19, 20, rt::c_yellow}, {":", 29, 20, rt::c_yellow},
        {"b", 39, 20, rt::c_yellow}, {"c", 10, 34, rt::c_yellow}, {"d", 10, 34, rt::c_yellow},
        {"e", 19, 34, rt::c_yellow},
    };
    for (size_t i = 0; i < want.size(); ++i) {
        auto [text, x, y, colour] = want[i];
        EXPECT_EQ(t[i].text, text) << i;
        EXPECT_EQ(t[i].x, x) << i;
        EXPECT_EQ(t[i].y, y) << i;
        EXPECT_EQ(t[i].color, colour) << i;
    }
}

}  // namespace dialogue_test
