// The first tent's games on both routes: wins, losses, the fourth loss and
// the prizes, the hand-off to the guide, and the killing route's flips.
#include <algorithm>

#include "core/globals.h"
#include "core/room_table.h"
#include "core/writer_link.h"
#include "minigames/cups.h"
#include "minigames/snail_race.h"
#include "minigames/table_flips.h"
#include "tests/minigames/tent_fixture.h"

namespace mg_test {
namespace {

using qm::global;
using namespace ow_test;

// Searches every inventory slot, so the tests don't depend on where an item landed.
bool carries(double item) { return std::find(global.item.begin(), global.item.end(), item) != global.item.end(); }

TEST_F(TentTest, CupsWhileTheGuideWaitsPayTheBallAtTheFirstWinAndConsoleAtTheFourthLoss) {
    enterTent(false, false);
    for (int i = 1; i <= 3; ++i) {
        auto pages = playCups(false);
        EXPECT_EQ(pages, std::vector<std::string>{"* 你 输 了 !/%"}) << "loss " << i;
        // The count is read from the live game object, which shows that each loss is counted once
        // and kept between games.
        EXPECT_EQ(game("obj_3cups_game", "fails"), i);
    }
    auto fourth = playCups(false);
    // The fourth loss swaps the loss line for the consoling pages, and marks the game as tried.
    EXPECT_FALSE(has_page(fourth, "你 输 了"));
    EXPECT_TRUE(has_page(fourth, "没 关 系"));
    EXPECT_EQ(game("obj_3cups_game", "tried"), 1);
    // Counted as tried already: a win now shows only the win line, no ball.
    EXPECT_EQ(playCups(true), std::vector<std::string>{"* 你 赢 了 !/%"});
    EXPECT_FALSE(carries(9));
}

TEST_F(TentTest, TheFirstCupsWinOfAVisitGivesTheBallAndSendsToTheOtherGame) {
    enterTent(false, false);
    auto pages = playCups(true);
    EXPECT_TRUE(has_page(pages, "完 全 没 用 的 球"));
    EXPECT_TRUE(has_page(pages, "另 一 个"));
    // One win puts both items, 9 and 10, into the inventory.
    EXPECT_TRUE(carries(9));
    EXPECT_TRUE(carries(10));
    // A loss after it is a loss.
    EXPECT_EQ(playCups(false), std::vector<std::string>{"* 你 输 了 !/%"});
}

TEST_F(TentTest, OnceTheGuideHasGoneTheGamesPayNothing) {
    // A finished scene means flag[23] is 1 from the start. Both games can still be won, but show
    // the bare win line and leave inventory and gold alone.
    enterTent(false, true);
    EXPECT_EQ(playCups(true), std::vector<std::string>{"* 你 赢 了 !/%"});
    EXPECT_FALSE(carries(9));
    EXPECT_EQ(race(10), std::vector<std::string>{"* 你 赢 了 !/%"});
    EXPECT_EQ(global.gold, 0);
}

TEST_F(TentTest, TheSnailRaceIsWonByEncouragementAndLostWithout) {
    enterTent(false, false);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(race(0), std::vector<std::string>{"* 另 一 只 蜗 牛 赢 了 !/%"}) << i;
        EXPECT_EQ(game("obj_snailrace_game", "fails"), i);
    }
    auto fourth = race(0);
    // Unlike the cups, the race keeps its loss line as the first page. It ends in "/" without "%"
    // here because the consoling pages follow in the same box.
    EXPECT_EQ(fourth.front(), "* 另 一 只 蜗 牛 赢 了 !/");
    EXPECT_TRUE(has_page(fourth, "没 关 系"));
    EXPECT_EQ(game("obj_snailrace_game", "tried"), 1);
    // The game already counts as tried, so even a first win brings no gold.
    EXPECT_EQ(race(10), std::vector<std::string>{"* 你 赢 了 !/%"});
    EXPECT_EQ(global.gold, 0);
}

TEST_F(TentTest, BothGamesTriedHandTheStoryBackToTheGuide) {
    enterTent(false, false);
    playCups(true);
    // One game tried is not enough: the flag stays 0 until the race has been run too.
    EXPECT_EQ(global.flag[23], 0);
    auto pages = race(10);
    EXPECT_TRUE(has_page(pages, "35G"));
    EXPECT_TRUE(has_page(pages, "跟 我 来"));
    EXPECT_EQ(global.gold, 35);
    // The flag is checked a few frames after the box has closed, so the hand-over has time to
    // happen.
    step(5);
    EXPECT_EQ(global.flag[23], 1);
}

TEST_F(TentTest, ATieShowsOnlyItsLineYetPaysTheFirstWin) {
    enterTent(false, false);
    standBelowTrack();
    press(kZ);
    closeText();
    // The race has to be running before the snails are moved, since a snail placed near the finish
    // does not start or end one by itself, as the next test shows.
    ASSERT_EQ(game("obj_snailrace_game", "act"), 1);
    // Set 0.05 apart close to the finish, both snails arrive together, and the box must open
    // within 5 frames.
    rt::instance_first<qm::obj_minisnail>()->x = 446.05;
    rt::instance_first<qm::obj_minibadsnail>()->x = 446.1;
    ASSERT_TRUE(waitForBox(5));
    EXPECT_EQ(shownPages(), std::vector<std::string>{"* 两 只 蜗 牛 都 赢 了^1 ..?/%"});
    // The prize is paid although the tie's single page says nothing of it.
    EXPECT_EQ(global.gold, 35);
    EXPECT_EQ(game("obj_snailrace_game", "tried"), 1);
}

TEST_F(TentTest, ASnailAtTheFinishStartsNoRaceByItself) {
    enterTent(false, false);
    auto* snail = rt::instance_first<qm::obj_minisnail>();
    snail->x = 440;
    step(10);
    EXPECT_FALSE(qm::writer_exists());
    EXPECT_EQ(game("obj_snailrace_game", "act"), 0);
}

// ---------------------------------------------------------------- the killing route

TEST_F(TentTest, OnTheKillingRouteEachTableFlipsOnceForTwentyFiveGold) {
    enterTent(true, false);
    // On this route the cups and snails are absent, and a flip object takes the place of the cups'
    // game.
    EXPECT_TRUE(instances_of("obj_minicup").empty());
    EXPECT_TRUE(instances_of("obj_minisnail").empty());
    ASSERT_EQ(instances_of("obj_3cups_flip").size(), 1u);
    // From the side nothing happens.
    placePlayer(60, 110, 0);
    press(kZ);
    step(30);
    EXPECT_EQ(global.areapop[9], 0);
    standBelowCups();
    press(kZ);
    step();
    // The flip is counted in the frame after the press, while the gold follows later and is there
    // once the box opens.
    EXPECT_EQ(global.areapop[9], 1);
    EXPECT_EQ(global.gold, 0);
    ASSERT_TRUE(waitForBox(40));
    EXPECT_EQ(global.gold, 25);
    closeText();
    // A second press at the flipped table must leave the gold at 25.
    press(kZ);
    step(40);
    EXPECT_EQ(global.gold, 25);
    standBelowTrack();
    press(kZ);
    waitForBox(40);
    closeText();
    EXPECT_EQ(global.gold, 50);
    EXPECT_EQ(global.move, 1);
    // Back in a later visit: both lie flipped and pay nothing.
    enter(qm::room_circustent1, "A");
    // A flipped table rests on the last frame of its animation, whose index is the number of
    // frames less one.
    for (auto* t : rt::engine().all<qm::obj_tableflip>()) EXPECT_EQ(t->image_index, t->image_number() - 1);
    standBelowCups();
    press(kZ);
    step(40);
    EXPECT_EQ(global.gold, 50);
}

}  // namespace
}  // namespace mg_test
