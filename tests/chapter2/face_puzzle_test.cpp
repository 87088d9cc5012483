// The king's face in room_forest6: the board's keys, its solving in twelve
// moves, the view's pan, and the ghost's offer to skip it.
#include "chapter2/face_puzzle.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "dialogue/obj_writer.h"
#include "tests/chapter2/puzzle_fixture.h"

namespace ow_test {
namespace {

using qm::global;
using Board = qm::obj_thalricface_puzzle;

class FacePuzzle : public PuzzleTest {
protected:
    Board& board() { return *rt::instance_first<Board>(); }
    qm::obj_puzzleswitch& stone() { return *qm::face_switch(); }
    void enterRoom(bool battled = true) {
        global.flag[459] = battled ? 1 : 0;
        enter(qm::room_forest6);
    }
    // From just below the stone, facing up.
    void startBoard() {
        placePlayer(stone().x, stone().y - 1, 90);
        pressConfirm();
    }
    void talkToGhost() {
        const rt::GameObject& c = first("obj_puzzlezavovo_3");
        placePlayer(c.x, c.y - 5, 90);
        pressConfirm();
        step();
    }
    // The offer of the skip, answered with the first or second row.
    void answer(bool yes) {
        talkToGhost();
        pageTo(1);
        step(45);
        if (!yes) press(kDown);
        press(kZ);
        readBox();
        step();
    }
};

TEST_F(FacePuzzle, TheStoneStartsTheBoardAndTwelveMovesPutTheFaceRight) {
    enterRoom();
    startBoard();
    ASSERT_EQ(stone().on, 1);
    EXPECT_EQ(board().piece, Board::kStart);
    for (double cell : {5, 4, 3, 6, 5, 4, 7, 8, 5, 4, 3, 2}) {
        board().cell = cell;
        pressConfirm();
    }
    EXPECT_TRUE(board().solvedLayout());
    EXPECT_EQ(global.areapop[2], 1);
    EXPECT_EQ(stone().on, 0);
    step(60);  // the view pans back, then the player walks
    EXPECT_EQ(stone().finished, 1);
    EXPECT_EQ(global.move, 1);
    EXPECT_TRUE(instances_of("obj_plotwall").empty());
    startBoard();
    EXPECT_EQ(stone().on, 0);  // a solved face cannot be started again
}

// Worked from the stone, the player's head would cover the bottom row.
TEST_F(FacePuzzle, TheWorkedBoardIsDrawnInFrontOfThePlayerAndBehindHimOtherwise) {
    enterRoom();
    startBoard();
    step();
    EXPECT_LT(board().depth, player().depth);
    press(kX);
    step();
    EXPECT_GT(board().depth, player().depth);
}

TEST_F(FacePuzzle, TheBoardsKeysMoveTheCursorSwapOnlyBesideTheGapResetAndLeave) {
    struct Case {
        const char* what;
        double cell;
        int key;
        double cellAfter;
        bool startLayout;  // the tiles as they started
        bool working;
    };
    const std::vector<Case> cases = {
        {"Up on the top row", 1, kUp, 1, true, true},
        {"Right at a row's end runs on to the next row", 2, kRight, 3, true, true},
        {"Down", 1, kDown, 4, true, true},
        {"Confirm away from the gap", 0, kZ, 0, true, true},
        {"Confirm beside the gap", 5, kZ, 5, false, true},
        {"Cancel leaves the board", 4, kX, 4, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global = qm::GameGlobals{};
        enterRoom();
        startBoard();
        board().cell = c.cell;
        press(c.key);
        EXPECT_EQ(board().cell, c.cellAfter);
        EXPECT_EQ(board().piece == Board::kStart, c.startLayout);
        EXPECT_EQ(stone().on, c.working ? 1 : 0);
    }
    // Menu puts the start layout back; the cursor stays.
    global = qm::GameGlobals{};
    enterRoom();
    startBoard();
    board().cell = 5;
    pressConfirm();
    ASSERT_NE(board().piece, Board::kStart);
    press(kC);
    EXPECT_EQ(board().piece, Board::kStart);
    EXPECT_EQ(board().cell, 5);
}

// Fault: the view goes back to where it stands round the player even when
// that lies left of or above the board's view, and the player walks again.
TEST_F(FacePuzzle, TheViewPansToTheBoardAndBackToThePlayerAtFourPxAFrame) {
    enterRoom();
    startBoard();
    step(40);
    EXPECT_EQ(rt::view_xview(), 10);
    EXPECT_EQ(rt::view_yview(), 60);
    placePlayer(60, 130, 90);  // the room's corner: the view round him is (0, 10)
    press(kX);
    step();
    EXPECT_EQ(global.move, 0);
    EXPECT_EQ(rt::view_xview(), 2);
    step(20);
    EXPECT_EQ(rt::view_xview(), 0);
    EXPECT_EQ(rt::view_yview(), 10);
    EXPECT_EQ(stone().finished, 1);
    EXPECT_EQ(global.move, 1);
}

TEST_F(FacePuzzle, TheGhostPraisesEncouragesThenOffersTheSkipUntilItIsTaken) {
    enterRoom(false);
    step(4);
    EXPECT_EQ(readBox(), 2u);  // the praise, three frames in
    talkToGhost();
    EXPECT_EQ(readBox(), 3u);  // the encouragement
    EXPECT_EQ(global.areapop[12], 1);
    answer(false);
    EXPECT_EQ(global.move, 1);
    EXPECT_EQ(global.areapop[2], 0);
    answer(true);  // offered again, and taken
    EXPECT_EQ(global.move, 0);
    step(200);
    EXPECT_EQ(global.areapop[2], 1);
    EXPECT_TRUE(board().solvedLayout());
    EXPECT_TRUE(instances_of("obj_puzzlezavovo").empty());
    EXPECT_TRUE(instances_of("obj_puzzlezavovo_3").empty());
    EXPECT_EQ(global.move, 1);
}

TEST_F(FacePuzzle, AfterTheBattleTheNextTalkOffersTheSkipOnlyOnceTheEncouragementWasShown) {
    for (double shown : {0.0, 1.0}) {
        SCOPED_TRACE(shown);
        global = qm::GameGlobals{};
        global.areapop[12] = shown;
        enterRoom();
        step(4);
        EXPECT_FALSE(qm::writer_exists());
        talkToGhost();
        ASSERT_TRUE(qm::writer_exists());
        const bool offer = global.msg[0].find("跳 过") != std::string::npos;
        EXPECT_EQ(offer, shown == 1);
    }
}

// Fault: a face put right by hand, or a ghost gone, must not leave the
// player held by a skip.
TEST_F(FacePuzzle, ASkipAfterTheFaceIsRightOrWithoutTheGhostGivesThePlayerBack) {
    struct Case {
        const char* what;
        bool solvedByHand, ghostGone;
    };
    for (const Case& c : {Case{"solved by hand", true, false}, Case{"the ghost gone", false, true}}) {
        SCOPED_TRACE(c.what);
        global = qm::GameGlobals{};
        global.areapop[12] = 1;
        enterRoom();
        if (c.solvedByHand) {
            board().solve();
            global.areapop[2] = 1;
        }
        if (c.ghostGone) instances_of("obj_puzzlezavovo").front()->destroy();
        answer(true);
        step(200);
        EXPECT_EQ(global.move, 1);
        EXPECT_EQ(global.areapop[2], 1);
        EXPECT_TRUE(instances_of("obj_puzzlezavovo_3").empty());
    }
}

}  // namespace
}  // namespace ow_test
