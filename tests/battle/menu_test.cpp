// The player's turn: the buttons, the target list, the ACT grid, the
// med-kit list and MERCY, by the keys a player presses.
#include <algorithm>

#include "battle/attack_bar.h"
#include "dialogue/choicers.h"
#include "tests/battle/fixture.h"

namespace battle_test {

namespace vk = rt::vk;

// The tests press keys as a player would and then read three things: the controller's stage, the
// heart's place and the heart's menuselect. Each stage has its own entry there: 0 for the buttons,
// 1 for targets, 2 for ACT, 3 for ITEM and 4 for MERCY. Z goes one stage deeper and X one back.
// Some tests write menuselect[0] directly to start on a button without walking there.
TEST_F(BattleTest, TheButtonsWrapAndEachOpensItsList) {
    begin("小毛茸");
    struct Move {
        int key;
        double x;
    };
    // The buttons stand at 38, 194, 352 and 509. Right from 509 comes round to 38, and left from
    // 38 to 509.
    const std::vector<Move> moves = {{vk::right, 194}, {vk::right, 352}, {vk::right, 509},
                                     {vk::right, 38},  {vk::left, 509},  {vk::left, 352}};
    for (const Move& m : moves) {
        press(m.key);
        EXPECT_EQ(heart().x, m.x);
        EXPECT_EQ(heart().y, 445);
    }
    press(kZ);  // ITEM
    EXPECT_EQ(ctl().stage, 3);
    EXPECT_EQ(ctl().item_page, 0);
    EXPECT_EQ(heart().y, 278);
    EXPECT_TRUE(writers().empty());
    press(vk::up);  // from the first kit to the last
    EXPECT_EQ(heart().menuselect[3], 5);
    // The page is the index of the kit in the top row. Kit 5 on page 3 is therefore row 2, at 278
    // + 2 * 35 = 348.
    EXPECT_EQ(ctl().item_page, 3);
    EXPECT_EQ(heart().y, 348);
    press(vk::down);  // and back round
    EXPECT_EQ(heart().menuselect[3], 0);
    EXPECT_EQ(ctl().item_page, 0);
    EXPECT_EQ(heart().y, 278);
    // X puts the heart back on the ITEM button and brings back the greeting, which the list had
    // removed.
    press(kX);
    EXPECT_EQ(ctl().stage, 0);
    EXPECT_EQ(heart().x, 352);
    EXPECT_EQ(heart().y, 445);
    ASSERT_EQ(writers().size(), 1u);
    EXPECT_EQ(firstPage(), ctl().msg_greet);
}

TEST_F(BattleTest, ZOnFightOpensTheTargetsOnlyAndNotTheBar) {
    begin("小毛茸");
    press(kZ);
    EXPECT_EQ(ctl().stage, 1);
    // One press must open one stage only. If the same Z also chose the target, the bar would
    // already be here.
    EXPECT_FALSE(rt::instance_exists<qm::obj_aim>());
    EXPECT_EQ(heart().x, 42);
    EXPECT_EQ(heart().y, 278);
    press(kZ);
    EXPECT_EQ(ctl().stage, 8);
    EXPECT_TRUE(rt::instance_exists<qm::obj_aim>());
    EXPECT_TRUE(rt::instance_exists<qm::obj_attackbar>());
    EXPECT_FALSE(heart().visible);
}

// Up from slot 1 goes to slot 2 and not to the last one, while down from slot 3 does wrap to slot
// 1.
TEST_F(BattleTest, TheTargetListMovesToTheNearestSlot) {
    begin("斯密祈", 1);
    press(kZ);
    ASSERT_EQ(ctl().stage, 1);
    press(vk::up);  // from slot 1 up to the nearest below, slot 2
    EXPECT_EQ(heart().menuselect[1], 2);
    EXPECT_EQ(heart().y, 313);
    press(vk::down);
    EXPECT_EQ(heart().menuselect[1], 3);
    press(vk::down);
    EXPECT_EQ(heart().menuselect[1], 1);
    press(kX);
    EXPECT_EQ(ctl().stage, 0);

    slot(1)->destroy();  // with only slots 2 and 3 left, FIGHT starts on slot 2
    press(kZ);
    EXPECT_EQ(heart().menuselect[1], 2);
    EXPECT_EQ(heart().x, 42);
    // Slot 2 keeps its own row, 278 + 35 = 313, even when slot 1 is gone and the list starts with
    // it.
    EXPECT_EQ(heart().y, 313);
}

TEST_F(BattleTest, TheActGridMovesByRowsAndColumns) {
    begin("小毛茸");  // options 1 to 3
    press(vk::right);
    press(kZ);
    press(kZ);
    ASSERT_EQ(ctl().stage, 2);
    struct Move {
        int key;
        double option, x, y;
    };
    // Options fill two columns, 42 and 302, row by row: 1 and 2 at 278, 3 at 313. Left and right
    // run through the numbers and wrap, while up from 1 wraps within its column to 3.
    const std::vector<Move> moves = {
        {vk::right, 2, 302, 278}, {vk::down, 2, 302, 278},  // no option 4: stays
        {vk::right, 3, 42, 313},  {vk::right, 1, 42, 278},  // past the last: option 1
        {vk::up, 3, 42, 313},     {vk::left, 2, 302, 278},  {vk::left, 1, 42, 278},
        {vk::left, 3, 42, 313},
    };
    for (const Move& m : moves) {
        press(m.key);
        EXPECT_EQ(heart().menuselect[2], m.option);
        EXPECT_EQ(heart().x, m.x);
        EXPECT_EQ(heart().y, m.y);
    }
    press(kX);
    EXPECT_EQ(ctl().stage, 1);
    // The choice goes back to option 1, though the heart last stood on 3.
    EXPECT_EQ(heart().menuselect[2], 1);
}

TEST_F(BattleTest, TheLaptopIsSparedOnItsThirdAnswer) {
    begin("笔记本电脑", 1);
    qm::obj_monster& laptop = *slot(1);
    // Each round gives the sparing answer once. tospare counts 1, 2, 3, and spared turns to 1 only
    // with the third.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        heart().menuselect[0] = 1;
        press(kZ);
        press(kZ);
        ASSERT_EQ(ctl().stage, 2);
        press(vk::right);  // option 2, the sparing one
        press(kZ);
        EXPECT_EQ(ctl().stage, 5);
        EXPECT_EQ(laptop.tospare, round);
        EXPECT_EQ(laptop.spared, round == 3 ? 1 : 0);
        EXPECT_NE(firstPage().find("\\C"), std::string::npos);
        // The turn is ended by hand, which skips the monsters' attack between questions.
        ctl().turnEnd();  // back to the menu for the next question
        step();
    }
    heart().menuselect[0] = 1;
    press(kZ);
    press(kZ);
    // The three presses open FIGHT's neighbour ACT, choose the laptop and take option 1, so the
    // count stays at 3.
    press(kZ);  // option 1 changes nothing
    EXPECT_EQ(laptop.tospare, 3);
}

// Each of the laptop's two-line questions keeps its answers and the heart
// below its last line.
TEST_F(BattleTest, TheLaptopsAnswersStandBelowItsQuestion) {
    begin("笔记本电脑", 1);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        heart().menuselect[0] = 1;
        press(kZ);
        press(kZ);
        press(vk::right);
        press(kZ);
        ASSERT_GT(stepUntil([] { return rt::instance_exists<qm::obj_choicer_horizontal2>(); }, 300), 0);
        step();
        auto* cursor = rt::instance_first<qm::obj_choicer_horizontal2>();
        const int font = writers().at(0)->myfont;
        // The bottom starts low and the top high, so the first match found replaces either one.
        double questionBottom = 0, answersTop = 1e9;
        for (const rt::DrawCommand& c : e.draw.commands) {
            if (auto* t = std::get_if<rt::DrawText>(&c.op)) {
                // string_height measures with the current font, so the font of this draw command
                // has to be set first.
                rt::draw_set_font(t->font);
                // The answers are matched by their text before the font is compared; otherwise an
                // answer in the question's font would count as part of the question.
                if (t->text == cursor->choice[0] || t->text == cursor->choice[1])
                    answersTop = std::min(answersTop, t->y);
                else if (t->font == font)
                    questionBottom = std::max(questionBottom, t->y + rt::string_height(t->text) * t->yscale);
            } else if (auto* d = std::get_if<rt::DrawSprite>(&c.op); d && d->sprite == cursor->sprite_index) {
                // The heart counts as part of the answers. Its y is the sprite's origin, so the
                // offset is taken off to get its top edge.
                answersTop = std::min(answersTop, d->y - cursor->sprite_yoffset());
            }
        }
        // If no question text was found the bottom would still be 0, and the comparison below
        // would pass without proving anything.
        EXPECT_GT(questionBottom, 0);
        EXPECT_LE(questionBottom, answersTop);
        ctl().turnEnd();
        step();
    }
}

TEST_F(BattleTest, AMedKitIsUsedOnlyWhileCarried) {
    begin("小毛茸");
    qm::global.boxcount[0] = 0;
    qm::global.boxcount[1] = 1;
    qm::global.hp = 5;
    heart().menuselect[0] = 2;
    press(kZ);
    // With a count of 0 the press changes nothing and the list stays open. Kit 1 then goes from 1
    // to 0, heals and ends in stage 5.
    press(kZ);  // kit 0: none carried
    EXPECT_EQ(ctl().stage, 3);
    press(vk::down);
    press(kZ);
    EXPECT_EQ(ctl().stage, 5);
    EXPECT_EQ(qm::global.boxcount[1], 0);
    EXPECT_GT(qm::global.hp, 5);
    EXPECT_EQ(ctl().last_tab, 2);
}

TEST_F(BattleTest, MercyOffersFleeOutsideTheBossBattles) {
    struct Case {
        std::string key;
        double area;
        bool flee;
    };
    const std::vector<Case> cases = {{"小毛茸", 0, true}, {"库铂", 0, false}, {"丝枷特", 0, false},
                                     {"丝涟", 1, false},  {"比利特雷弗", 1, false}, {"斯密祈", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        begin(c.key, c.area);  // a new game: no kill, no spare yet
        heart().menuselect[0] = 3;
        press(kZ);
        ASSERT_EQ(ctl().stage, 4);
        // Down reaches row 2, at 313, only if FLEE is listed. With a single row the heart stays on
        // 1, at 278.
        press(vk::down);
        EXPECT_EQ(heart().menuselect[4], c.flee ? 2 : 1);
        EXPECT_EQ(heart().y, c.flee ? 313 : 278);
    }
}

}  // namespace battle_test

namespace battle_test {

TEST_F(BattleTest, TheHpBarIsNeverEmptierThanEmptyNorFullerThanFull) {
    begin("小毛茸");
    step();
    // This draws the controller once with the given HP, without a step, and returns the width of
    // the filled yellow bar. The old draw commands are cleared first so that an earlier bar is not
    // measured again.
    auto yellowWidth = [&](double hp) {
        e.draw.clear();
        ctl().player_hp = hp;
        ctl().onDraw();
        // A width of -1 means that no yellow bar was drawn at all, which a bar of width 0 could
        // not show.
        double width = -1;
        for (const rt::DrawCommand& c : e.draw.commands)
            if (auto* r = std::get_if<rt::DrawRect>(&c.op); r && r->color == rt::c_yellow && !r->outline)
                width = r->x2 - r->x1;
        return width;
    };
    const double full = yellowWidth(20);
    EXPECT_GT(full, 0);
    EXPECT_EQ(yellowWidth(35), full);  // more HP than the maximum
    EXPECT_EQ(yellowWidth(-6), -1);    // below 0: nothing drawn
    // Between the two ends the width is proportional: 10 of 20 HP is half the bar.
    EXPECT_EQ(yellowWidth(10), full / 2);
}

}  // namespace battle_test
