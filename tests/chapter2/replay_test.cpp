// Chapter 2's replays: input scripts alone, played from start-up with
// --seed 1 through the whole of chapter 1 on their route and on into the
// forest; each is checked where it ends.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/replay_run.h"

namespace {

struct Replay {
    const char* file;
    long frames;
    const char* room;
    double genocide, kills;  // the route the chapter-2 card chose, and the kills so far
    std::vector<std::string> battles;  // the forest's, "key:outcome" in order
    std::vector<std::pair<int, double>> areapop;  // later puzzles' marks, {index, value}
    std::vector<std::pair<int, double>> flags;    // later scenes' and battles' flags, {index, value}
    std::vector<std::string> via;                 // interludes the road passed through
};

bool entered(const std::vector<nlohmann::json>& trace, const std::string& room) {
    for (const nlohmann::json& e : trace)
        if (e["event"] == "room" && e["name"] == room) return true;
    return false;
}

// Whether the game saved itself while the player was in `room`.
bool saved_in(const std::vector<nlohmann::json>& trace, const std::string& room) {
    std::string here;
    for (const nlohmann::json& e : trace) {
        if (e["event"] == "room") here = e["name"];
        if (e["event"] == "save" && here == room) return true;
    }
    return false;
}

TEST(Chapter2Replays, EachRouteWalksTheForestThroughItsPuzzlesAndBattles) {
    const Replay replays[] = {
        {"chapter2-normal.in", 41990, "room_forest15", 0, 0,
         {"冰淇淋:spared", "雪宝:spared", "Cloud Family:spared", "瞎子幽灵:spared", "丝涟:spared", "子猴:spared",
          "笔记本电脑:spared", "西蒙:spared"},
         {{2, 1}, {3, 2}, {4, 1}},
         {{459, 1}, {460, 1}, {15, 2}, {22, 1}, {462, 1}, {24, 1}, {461, 1}, {463, 1}, {25, 1}},
         {"ROOM_WENKHOUSE"}},
        {"chapter2-killing.in", 41470, "room_forest15", 1, 18,
         {"冰淇淋:won", "雪宝:won", "Cloud Family:won", "瞎子幽灵:won", "丝涟:won", "子猴:won", "笔记本电脑:won",
          "西蒙:won"},
         {{2, 1}, {3, 2}, {4, 1}},
         {{459, 1}, {460, 1}, {15, 2}, {22, 1}, {462, 1}, {24, 1}, {461, 1}, {463, 1}, {25, 1}}},
    };
    for (const Replay& r : replays) {
        SCOPED_TRACE(r.file);
        test_support::TempDir dir;
        const test_support::ReplayRun run = test_support::play_replay(r.file, r.frames, dir);
        ASSERT_EQ(run.code, 0) << run.err;
        const nlohmann::json& dump = run.dump;
        const nlohmann::json& g = dump["globals"];
        EXPECT_EQ(dump["room"], r.room);
        EXPECT_EQ(g["genocide"], r.genocide);
        EXPECT_EQ(g["kills"], r.kills);
        EXPECT_EQ(g["flag"][27], 1) << "the parting is over";
        EXPECT_EQ(g["flag"][13], 1) << "the guide was met";
        EXPECT_EQ(g["flag"][16], 1) << "the bullies were met";
        EXPECT_EQ(g["flag"][457], 1) << "冰淇淋 was met";
        EXPECT_EQ(g["areapop"][0], 1) << "the first pond's block is on its mark";
        EXPECT_EQ(g["areapop"][1], 1) << "the beam reaches the crystal";
        for (const auto& [i, v] : r.areapop) EXPECT_EQ(g["areapop"][i], v) << "areapop " << i;
        for (const std::string& room : r.via) EXPECT_TRUE(entered(run.trace, room)) << room;
        for (const auto& [i, v] : r.flags) EXPECT_EQ(g["flag"][i], v) << "flag " << i;
        EXPECT_EQ(test_support::battle_ends(run.trace, "room_forest1"), r.battles);
        EXPECT_EQ(saved_in(run.trace, "room_forest10"), r.genocide == 0)
            << "the circus saves itself on the normal route only";
        EXPECT_EQ(g["move"], 1);
    }
}

}  // namespace
