// Where the drawing pass puts the characters: origins, wrap, line height
// and advance per style, the frame, and the marks that draw nothing.
#include "core/room_table.h"
#include "tests/dialogue/fixture.h"

namespace dialogue_test {

class LayoutTest : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        enter(qm::room_mines2);
    }
    void revealAll() {
        step();
        cancel();
    }
    std::vector<rt::DrawRect> rects() const {
        std::vector<rt::DrawRect> out;
        for (const rt::DrawCommand& c : e.draw.commands)
            if (const auto* r = std::get_if<rt::DrawRect>(&c.op)) out.push_back(*r);
        return out;
    }
};

TEST_F(LayoutTest, NarratorLinesWrapBeforeTheWrapX) {
    open({std::string(40, 'a')});
    revealAll();
    const auto d = drawn();
    ASSERT_EQ(d.size(), 40u);
    for (int k = 0; k < 33; ++k) {
        EXPECT_EQ(d[k].x, 30 + 8 * k) << k;
        EXPECT_EQ(d[k].y, 17) << k;
    }
    EXPECT_EQ(d[33].x, 30);
    EXPECT_EQ(d[33].y, 35);
}

TEST_F(LayoutTest, OriginAdvanceAndLineHeightPerStyle) {
    struct Case {
        double typer;
        double wx, wy;           // writer position
        double x1, y1, x2;       // first and second character
        double line;             // y of the character after "&"
        int font;
        double scale;
    };
    const std::vector<Case> cases = {
        {5, 0, 0, 30, 17, 38, 35, 7, 1},      // the narrator, top box
        {5, 0, 155, 30, 172, 38, 190, 7, 1},  // the narrator, bottom box
        {1, 42, 245, 62, 265, 78, 297, 4, 1}, // battle narration
        {13, 40, 115, 40, 115, 45, 125, 5, 0.5},  // the intro book, half size
        {33, 0, 0, 85, 20, 97, 38, 8, 1},     // Dorrick beside his portrait
        {30, 100, 300, 120, 320, 140, 356, 4, 1},  // game over
        {99, 0, 0, 30, 17, 38, 35, 7, 1},     // a typer without a row: the narrator's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typer);
        rt::instance_destroy_all<qm::OBJ_WRITER>();
        open({"ab&c"}, c.typer, c.wx, c.wy);
        revealAll();
        const auto d = drawn();
        ASSERT_EQ(d.size(), 3u);
        // battle narration jitters by up to half a pixel
        EXPECT_NEAR(d[0].x, c.x1, 0.5);
        EXPECT_NEAR(d[0].y, c.y1, 0.5);
        EXPECT_NEAR(d[1].x, c.x2, 0.5);
        EXPECT_NEAR(d[2].x, c.x1, 0.5);
        EXPECT_NEAR(d[2].y, c.line, 0.5);
        EXPECT_EQ(d[0].font, c.font);
        EXPECT_EQ(d[0].scale, c.scale);
    }
}

TEST_F(LayoutTest, VareroFontAdvancesByWidthButAtLeastTenPixels) {
    open({"ab你好"}, 4);
    revealAll();
    const auto d = drawn();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[1].x - d[0].x, 10);  // an 8 px letter
    EXPECT_EQ(d[2].x - d[1].x, 10);
    EXPECT_EQ(d[3].x - d[2].x, 16);  // a 16 px Chinese character
}

TEST_F(LayoutTest, BothLineBreaksStartTheNextLine) {
    for (const char* page : {"a&b", "a#b"}) {
        rt::instance_destroy_all<qm::OBJ_WRITER>();
        open({page});
        revealAll();
        const auto d = drawn();
        ASSERT_EQ(d.size(), 2u) << page;
        EXPECT_EQ(d[1].x, 30) << page;
        EXPECT_EQ(d[1].y, 35) << page;
    }
}

TEST_F(LayoutTest, MarksThatDrawNothing) {
    struct Case {
        std::string page, drawn;
    };
    const std::vector<Case> cases = {
        {"10|%", "10%"},            // "|" shields the "%"
        {"a\\Abc", "abc"},          // an unknown mark letter is skipped with its "\"
        {"a^5b", "ab"},             // a pause and its digit
        {"a^xb", "ab"},             // "^" takes the next character with it
        {"[O]ab", "[O]ab"},         // the speaking order is plain text outside battle
        {"a/bc", "a"},              // nothing after a page end
        {"\\E2 \\F1 x", "x"},       // expression and speaker marks
        {"\\E2\\F1x", "\\F1x"},      // a mark right after a mark is plain text
        {"a\\", "a"},               // a mark cut off at the page's end
    };
    for (const Case& c : cases) {
        rt::instance_destroy_all<qm::OBJ_WRITER>();
        open({c.page});
        revealAll();
        EXPECT_EQ(drawnText(), c.drawn) << c.page;
    }
}

TEST_F(LayoutTest, TheFrameFollowsTheWritersPlace) {
    open({"a"}, 5, 0, 155);
    step();
    auto r = rects();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].x1, 16);
    EXPECT_EQ(r[0].y1, 160);
    EXPECT_EQ(r[0].x2, 304);
    EXPECT_EQ(r[0].y2, 236);
    EXPECT_EQ(r[0].color, rt::c_white);
    EXPECT_EQ(r[1].x1, 19);
    EXPECT_EQ(r[1].y2, 233);
    EXPECT_EQ(r[1].color, rt::c_black);

    writer()->box_dir = 0;  // always the top frame
    step();
    r = rects();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].y1, 7);
    EXPECT_EQ(r[0].y2, 83);

    writer()->box = 0;
    step();
    EXPECT_TRUE(rects().empty());
}

TEST_F(LayoutTest, HiddenTextKeepsItsFrameAndPen) {
    open({"abc"});
    writer()->cantdraw = 1;
    revealAll();
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(rects().size(), 2u);
    EXPECT_EQ(writer()->myx, 30);
}

TEST_F(LayoutTest, NoFrameInBattle) {
    enter(qm::room_battle);
    open({"abc"}, 1, 42, 245);
    step();
    EXPECT_TRUE(rects().empty());
}

TEST_F(LayoutTest, ColourCarriesOverFramesAndPages) {
    open({"* 你 获 得 了 \\Y5 G!/", "next/", "\\Wlast/%"});
    step();
    EXPECT_EQ(drawn()[0].color, rt::c_white);
    cancel();  // "\Y" revealed: the characters after it turn yellow at once
    auto d = drawn();
    EXPECT_EQ(d.front().color, rt::c_white);
    EXPECT_EQ(d.back().color, rt::c_yellow);
    step();  // from the next frame on, from the first character
    d = drawn();
    EXPECT_EQ(d.front().color, rt::c_yellow);
    confirm();
    EXPECT_EQ(drawn().front().color, rt::c_yellow);  // the next page starts yellow
    cancel();
    confirm();
    cancel();
    EXPECT_EQ(drawn().front().color, rt::c_white);
}

// "\W" ends a coloured word in the style's own ink: white in a box, black
// in a white speech bubble, where white letters would vanish.
TEST_F(LayoutTest, WhiteMarkReturnsToTheStylesInk) {
    for (const auto& [typer, ink] : {std::pair{5.0, rt::c_white}, std::pair{2.0, rt::c_black}}) {
        rt::instance_destroy_all<qm::OBJ_WRITER>();
        open({"a\\Ob\\Wc"}, typer);
        revealAll();
        step();  // a whole frame from the page's start, in the ink the last one ended with
        const auto d = drawn();
        ASSERT_EQ(d.size(), 3u) << typer;
        EXPECT_EQ(d[0].color, ink) << typer;
        EXPECT_EQ(d[1].color, rt::Color(4235519)) << typer;
        EXPECT_EQ(d[2].color, ink) << typer;
    }
}

TEST_F(LayoutTest, StyleSwitchReappliesItsRow) {
    open({"\\Rx\\TQy\\TSz"});
    revealAll();
    const auto d = drawn();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].color, rt::c_red);
    EXPECT_EQ(d[1].color, rt::c_white);  // an unknown letter re-applies the current row
    EXPECT_EQ(d[2].font, 1);             // "\TS": Wenk's row, from the pen where it stands
    EXPECT_EQ(d[2].x, 46);
    EXPECT_EQ(writer()->writingx, 85);
    rt::instance_destroy_all<qm::OBJ_WRITER>();
    step();
    EXPECT_EQ(qm::global.typer, 32);
}

TEST_F(LayoutTest, ShakeJittersAndWavesTilt) {
    open({"aaaa"}, 1);  // battle narration jitters by up to half a pixel
    revealAll();
    for (const Drawn& d : drawn()) {
        EXPECT_EQ(d.angle, 0);
        EXPECT_GE(d.y, 19.5);
        EXPECT_LT(d.y, 20.5);
    }
    rt::instance_destroy_all<qm::OBJ_WRITER>();
    open({"aaaa"}, 2, 100, 100);  // speech bubbles wave
    revealAll();
    const auto d = drawn();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].angle, 1);
    EXPECT_EQ(d[0].scale, 1);
    EXPECT_NE(d[0].y, d[1].y);  // each character on its own point of the wave
}

}  // namespace dialogue_test
