// The headless runner from the stage into the two-ghost battle, and from
// the forest's end on the killing route into the credits.
#include "tests/chapter2/end_fixture.h"

namespace ch2_test {
namespace {

// Walks with `walk`, then Confirm every four frames until `frames`.
std::string walk_and_page(const std::string& walk, int frames) {
    std::string input = "2 hold " + walk + "\n";
    for (int f = 60; f < frames; f += 4) input += std::to_string(f) + " press Z\n";
    return input;
}

TEST(EndToEnd, TheStageShowGoesIntoTheTwoGhostBattle) {
    GameRun run = run_game(2400, "room_circusstage", walk_and_page("Right 40", 2400), {"--set", "nextpos=A"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto battles = run.events("battle");
    ASSERT_FALSE(battles.empty());
    EXPECT_EQ(battles.front()["key"], "比利特雷弗");
}

TEST(EndToEnd, TheKillingRouteEndsFromTheForestsEndInTheCredits) {
    GameRun run = run_game(1600, "room_forestend", walk_and_page("Up 60", 1500),
                           {"--set", "nextpos=B", "--set", "genocide=1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.dump["room"], "room_chaptercredits");
    const auto rooms = run.events("room");
    ASSERT_FALSE(rooms.empty());
    EXPECT_EQ(rooms.back()["name"], "room_chaptercredits");
}

}  // namespace
}  // namespace ch2_test
