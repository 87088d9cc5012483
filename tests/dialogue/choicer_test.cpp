// The choice cursors: where each stands, how it moves, what it answers and
// what the answer does to its text box.
#include "core/room_table.h"
#include "dialogue/choicers.h"
#include "tests/dialogue/fixture.h"

namespace dialogue_test {

// Brings up a cursor through a real text box and plays it with key presses. ask() opens the
// question, sets the cursor number on the writer and reveals the page; press() then moves the
// cursor and confirm() answers. SetUp stores follow-up texts for answers 0 and 1, and where a
// cursor reloads its box, the chosen one is there two frames after the confirm.
class ChoicerTest : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        enter(qm::room_mines2);
        branch(0, "left/%");
        branch(1, "right/%");
    }
    void branch(int c, const std::string& page) {
        qm::global.msg_choice[c][0] = page;
        qm::global.msg_choice[c][1] = "%%%";
    }
    // Opens a question with cursor `number` at (x, y) and reveals it.
    qm::par_choicer* ask(const std::string& page, double number, double x = 0, double y = 0) {
        // writer() returns the first instance, so an older box would be found in place of the new
        // one. The lone space opened as second page is what a question ending in "/" turns to.
        rt::instance_destroy_all<qm::OBJ_WRITER>();
        open({page, " "}, 5, x, y);
        writer()->choicer = number;
        step();
        cancel();
        return cursor();
    }
    qm::par_choicer* cursor() const { return rt::instance_first<qm::par_choicer>(); }
};

TEST_F(ChoicerTest, TwoOptionCursorTogglesWithEitherArrow) {
    qm::par_choicer* c = ask("* 问 题 & &          是           否 \\C", 450, 0, 155);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->is<qm::obj_choicer>());
    EXPECT_EQ(c->x, 89);
    EXPECT_EQ(c->y, 210);
    EXPECT_EQ(qm::global.choice, -1);
    // Left toggles both ways, 0 to 1 and back. The last two moves expect no change: Up and the
    // letter A leave this cursor at 1.
    const std::vector<std::pair<int, double>> moves = {
        {rt::vk::left, 1}, {rt::vk::left, 0}, {rt::vk::right, 1}, {rt::vk::up, 1}, {'A', 1}};
    for (auto [key, expected] : moves) {
        press(key);
        EXPECT_EQ(c->mychoice, expected) << key;
        EXPECT_EQ(c->x, expected == 1 ? 185 : 89) << key;
    }
    confirm();
    EXPECT_EQ(qm::global.choice, 1);
    EXPECT_EQ(writer()->originalstring, writer()->mystring[0]);  // no page end: the question stays
    step(2);
    EXPECT_FALSE(cursor());
    EXPECT_EQ(writer()->originalstring, "right/%");
    EXPECT_EQ(qm::global.choice, 1);
}

TEST_F(ChoicerTest, RowCursorsMoveByTheLineHeight) {
    struct Move {
        int key;
        double choice, dy;  // y from the first row
    };
    struct Case {
        double number;
        std::string page;
        double x, y;
        std::vector<Move> moves;
    };
    // Moving past either end wraps round: with three rows, Down from 2 returns to 0 and Up from 0
    // goes to 2, which is 2 * 18 = 36 pixels below the first row.
    const std::vector<Case> cases = {
        {451, "?&  one&  two\\C /", 29, 34, {{rt::vk::up, 1, 18}, {rt::vk::up, 0, 0}, {rt::vk::down, 1, 18}}},
        {452, "one&two&three\\C", 29, 20,
         {{rt::vk::down, 1, 18}, {rt::vk::down, 2, 36}, {rt::vk::down, 0, 0}, {rt::vk::up, 2, 36}}},
        {453, "a#b#c\\C", 29, 20, {{rt::vk::up, 2, 36}, {rt::vk::down, 0, 0}, {rt::vk::down, 1, 18}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        qm::par_choicer* cur = ask(c.page, c.number);
        ASSERT_TRUE(cur);
        EXPECT_EQ(cur->x, c.x);
        EXPECT_EQ(cur->y, c.y);
        for (const Move& m : c.moves) {
            press(m.key);
            EXPECT_EQ(cur->mychoice, m.choice);
            EXPECT_EQ(cur->y, c.y + m.dy);
        }
        // ask() removes writers, not cursors, and no answer has ended this one; left alive, it
        // could be what cursor() finds in the next case.
        cur->destroy();
    }
}

TEST_F(ChoicerTest, VerticalQuestionTurnsToItsPlaceholderThenLoadsTheBranch) {
    ask("?&  one&  two\\C /", 451);
    press(rt::vk::down);
    confirm();  // the same press answers and turns the page
    EXPECT_EQ(qm::global.choice, 1);
    EXPECT_EQ(writer()->originalstring, " ");
    step(2);
    EXPECT_EQ(writer()->originalstring, "right/%");
    EXPECT_EQ(writer()->halt, 0);
}

TEST_F(ChoicerTest, ASecondConfirmChangesNothing) {
    qm::par_choicer* c = ask("?\\C", 450);
    confirm();
    // Both keys are set by hand because press() holds a single key. Left still moves the cursor to
    // 1, but the answer 0 is already fixed, and its text loads one frame later.
    e.input.keyDown(rt::vk::left);  // the next frame: another side, another confirm
    e.input.keyDown(rt::vk::enter);
    step();
    e.input.keyUp(rt::vk::left);
    e.input.keyUp(rt::vk::enter);
    EXPECT_EQ(c->mychoice, 1);
    EXPECT_EQ(qm::global.choice, 0);
    step();
    EXPECT_EQ(writer()->originalstring, "left/%");
}

TEST_F(ChoicerTest, TheAnswerIsTheOneTakenAtConfirm) {
    ask("?\\C", 450);
    press(rt::vk::right);
    confirm();
    rt::instance_create<qm::obj_choicer_vertical2>(0, 0);  // another cursor opens meanwhile
    EXPECT_EQ(qm::global.choice, -1);
    // The new cursor has put global.choice back to -1, so the pending answer must be kept
    // elsewhere: branch 1 still loads, and global.choice is 1 again.
    step(2);
    EXPECT_EQ(writer()->originalstring, "right/%");
    EXPECT_EQ(qm::global.choice, 1);
}

TEST_F(ChoicerTest, AnAnswerWithoutABranchIsIgnored) {
    // "%%%" as the first text marks the branch as empty. Confirming it neither answers nor turns
    // the page, although the page ends in "/", and the cursor stays usable for the other option.
    qm::global.msg_choice[1][0] = "%%%";
    qm::par_choicer* c = ask("?&  one&  two\\C /", 451);
    press(rt::vk::down);
    confirm();
    EXPECT_EQ(c->canchoose, 1);
    EXPECT_EQ(qm::global.choice, -1);
    EXPECT_EQ(writer()->stringno, 0);  // the question keeps its page
    press(rt::vk::up);
    confirm();
    step(2);
    EXPECT_EQ(writer()->originalstring, "left/%");
}

TEST_F(ChoicerTest, ThreeRowCursorEndsTheBoxWithItsAnswer) {
    // SetUp stores no text for answer 2, yet it counts: this cursor closes the box on the second
    // frame after the confirm instead of loading a branch.
    ask("one&two&three\\C", 452);
    press(rt::vk::up);
    confirm();
    EXPECT_EQ(qm::global.choice, 2);
    step();
    EXPECT_TRUE(writer());
    step();
    EXPECT_FALSE(writer());
    EXPECT_FALSE(cursor());
}

// In this room the replies differ by page, one on page 14 and two on page 10, and Down stops at
// the last where the same cursor wraps elsewhere. Confirming leaves global.choice at -1 and turns
// page 14 to 15.
TEST_F(ChoicerTest, BoatRideRepliesShowOnlyAndLetTheBoxTurn) {
    enter(qm::room_forest14);
    std::vector<std::string> pages(20, "x/");
    pages[14] = "* ...\\C";
    open(pages);
    writer()->choicer = 453;
    writer()->showPage(14);
    step();
    cancel();
    qm::par_choicer* c = cursor();
    ASSERT_TRUE(c);
    EXPECT_EQ(writer()->halt, 1);
    press(rt::vk::down);  // page 14 has one reply: no move
    EXPECT_EQ(c->mychoice, 0);
    confirm();
    EXPECT_FALSE(cursor());
    EXPECT_EQ(qm::global.choice, -1);
    EXPECT_EQ(writer()->stringno, 15);

    writer()->showPage(10);
    writer()->mystring[10] = "a#b\\C";
    writer()->showPage(10);
    step();
    cancel();
    press(rt::vk::down);
    EXPECT_EQ(cursor()->mychoice, 1);
    press(rt::vk::down);
    EXPECT_EQ(cursor()->mychoice, 1);
}

// The cursor starts on neither side, so a confirm before Left or Right is passed over. Once a side
// is chosen, the box closes in the frame of the confirm, with no branch loaded.
TEST_F(ChoicerTest, LabelCursorWaitsForASideInTheCircus) {
    enter(qm::room_circustent3);
    for (auto [key, answer] : std::vector<std::pair<int, double>>{{rt::vk::left, 0}, {rt::vk::right, 1}}) {
        auto* c = static_cast<qm::obj_choicer_horizontal1*>(ask(" \\C  ", 454, 0, 100));
        ASSERT_TRUE(c);
        EXPECT_EQ(c->choice[0], "玩耍");
        EXPECT_EQ(c->y, 138);
        confirm();  // no side yet
        EXPECT_TRUE(cursor());
        EXPECT_EQ(qm::global.choice, -1);
        press(key);
        confirm();
        EXPECT_EQ(qm::global.choice, answer);
        EXPECT_FALSE(writer());  // at once
        EXPECT_FALSE(cursor());
    }
}

TEST_F(ChoicerTest, LabelCursorDrawsItsWordsAndMovesBesideThem) {
    enter(qm::room_minesend);
    auto* c = static_cast<qm::obj_choicer_horizontal1*>(ask(" \\C  ", 454, 0, 100));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->y, 166);
    press(rt::vk::right);
    std::vector<rt::DrawText> labels;
    // The labels are non-literal texts; the writer's typed characters are literal and must stay
    // out of the count. Yellow marks the chosen word.
    for (const rt::DrawCommand& d : e.draw.commands)
        if (const auto* t = std::get_if<rt::DrawText>(&d.op); t && !t->literal) labels.push_back(*t);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "是 ");
    EXPECT_EQ(labels[0].x, 160 - 110);
    EXPECT_EQ(labels[0].color, rt::c_white);
    EXPECT_EQ(labels[1].text, "否 ");
    EXPECT_EQ(labels[1].halign, rt::HAlign::Right);
    EXPECT_EQ(labels[1].x, 160 + 130);
    EXPECT_EQ(labels[1].y, 162);
    EXPECT_EQ(labels[1].color, rt::c_yellow);
    EXPECT_EQ(c->x, 160 + 65);
}

TEST_F(ChoicerTest, LabelCursorsElsewhereReloadTheirBox) {
    for (double number : {454.0, 455.0}) {
        SCOPED_TRACE(number);
        ask(" \\C  ", number, 0, 100);
        press('D');  // the logical Right: the letter keys count here
        confirm();
        EXPECT_EQ(qm::global.choice, 1);
        EXPECT_TRUE(writer());
        step(2);
        EXPECT_EQ(writer()->originalstring, "right/%");
    }
}

TEST_F(ChoicerTest, LaptopQuestionEndsTheTextAndLetsTheMonstersSpeak) {
    struct Case {
        double tospare;
        int key;
        bool leaves;
    };
    // The leaving case has to come last, because enter() sets up the battle room once, before the
    // loop. With tospare 3, Left stays in the battle and Right leaves it.
    const std::vector<Case> cases = {{2, rt::vk::right, false}, {3, rt::vk::left, false}, {3, rt::vk::right, true}};
    enter(qm::room_battle);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tospare);
        qm::global.battlename = "笔记本电脑";
        auto* slot = rt::instance_create<obj_monster1>(0, 0);
        slot->tospare = c.tospare;
        const int slotId = slot->id;
        rt::instance_create<obj_battlecontroller>(0, 0);
        // Both values are static, so without this reset a case would start with what the one
        // before it left behind.
        obj_monster1::spoke = 0;
        obj_battlecontroller::stage = 0;
        auto* cur = static_cast<qm::obj_choicer_horizontal2*>(ask("* ?\\C", 455, 42, 245));
        ASSERT_TRUE(cur);
        EXPECT_EQ(cur->choice[0], c.tospare == 2 ? "有菠萝的" : "我喜欢");
        EXPECT_EQ(writer()->halt, 0);
        press(c.key);
        confirm();
        EXPECT_FALSE(writer());
        EXPECT_FALSE(cursor());
        EXPECT_EQ(qm::global.choice, -1);
        EXPECT_EQ(obj_monster1::spoke, 1);
        EXPECT_EQ(obj_battlecontroller::stage, 7);
        EXPECT_EQ(e.room() == qm::room_laptop_bad, c.leaves);
        if (!c.leaves) {
            e.find(slotId)->destroy();
            rt::instance_destroy_all<obj_battlecontroller>();
        }
    }
}

}  // namespace dialogue_test
