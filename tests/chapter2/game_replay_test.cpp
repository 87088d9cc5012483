// The whole game on each route: an input script alone, played from start-up
// with --seed 1 through both chapters to the credits. Each is checked where
// it ends: the route, the kills, the flags its scenes and puzzles set, every
// battle in order and how it ended, and the credits' room.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/replay_run.h"

namespace {

struct GameReplay {
    const char* file;
    long frames;
    double genocide, kills;
    std::map<int, double> flags;    // flag index -> value at the end
    std::map<int, double> areapop;  // puzzle and gag index -> value at the end
    std::vector<std::string> battles;  // "key:outcome", in the order they were fought
};

// Chapter 1's story flags, set on both routes (see tests/chapter1/replay_test.cpp).
const std::map<int, double> kChapter1Flags = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 1}, {6, 1},
                                              {7, 2}, {8, 2}, {11, 1}, {12, 1}, {400, 1}, {401, 1}};

std::map<int, double> with_chapter1(std::map<int, double> chapter2) {
    chapter2.insert(kChapter1Flags.begin(), kChapter1Flags.end());
    return chapter2;
}

const std::vector<GameReplay>& replays() {
    static const std::vector<GameReplay> r = {
        // The normal route: every monster spared, the face solved, the
        // brothers' evening after the lake, the circus's own save, the two
        // bullies talked down by 斯密祈 after ten 劝说, the guide's farewell
        // at the forest's end and the interlude at Ray's house.
        {"game-normal.in", 49980, 0, 0,
         with_chapter1({{13, 1}, {15, 2}, {16, 1}, {22, 1}, {24, 1}, {25, 1}, {26, 2}, {27, 1},
                        {450, 1}, {451, 1}, {452, 1}, {453, 1}, {454, 1}, {455, 1}, {456, 1},
                        {457, 1}, {458, 1}, {459, 1}, {460, 1}, {461, 1}, {462, 1}, {463, 1}}),
         {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 1}},
         {"Kestrin tutorial:won", "小毛茸:spared", "Sadshroom:spared", "笔记本:spared", "小刺头:spared",
          "丝枷特:spared", "吹风兵:spared", "街机怪:spared", "爆弹王:spared", "库铂:spared", "冰淇淋:spared",
          "雪宝:spared", "Cloud Family:spared", "瞎子幽灵:spared", "丝涟:spared", "子猴:spared",
          "笔记本电脑:spared", "西蒙:spared", "比利特雷弗:spared"}},
        // The killing route: every monster killed, the card's warning
        // answered, the face solved by hand, out of the water, the stage's
        // three ghosts fought to their farewell, the unseen voice and the
        // flower at the forest's end.
        {"game-killing.in", 49760, 1, 18,
         with_chapter1({{13, 1}, {15, 2}, {16, 1}, {22, 1}, {24, 1}, {25, 1}, {26, 2}, {27, 1},
                        // every fixed encounter of both chapters met
                        {450, 1}, {451, 1}, {452, 1}, {453, 1}, {454, 1}, {455, 1}, {456, 1},
                        {457, 1}, {458, 1}, {459, 1}, {460, 1}, {461, 1}, {462, 1}, {463, 1}}),
         {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 1}},
         {"Kestrin tutorial:won", "小毛茸:won", "Sadshroom:won", "笔记本:won", "小刺头:won", "丝枷特:won",
          "吹风兵:won", "街机怪:won", "爆弹王:won", "库铂:won", "冰淇淋:won", "雪宝:won", "Cloud Family:won",
          "瞎子幽灵:won", "丝涟:won", "子猴:won", "笔记本电脑:won", "西蒙:won", "斯密祈:won"}},
    };
    return r;
}

TEST(GameReplays, EachRoutePlaysFromANewGameToTheCredits) {
    for (const GameReplay& r : replays()) {
        SCOPED_TRACE(r.file);
        test_support::TempDir dir;
        const test_support::ReplayRun run = test_support::play_replay(r.file, r.frames, dir);
        ASSERT_EQ(run.code, 0) << run.err;
        const nlohmann::json& g = run.dump["globals"];
        EXPECT_EQ(run.dump["room"], "room_chaptercredits");
        EXPECT_EQ(g["genocide"], r.genocide);
        EXPECT_EQ(g["kills"], r.kills);
        for (const auto& [f, v] : r.flags) EXPECT_EQ(g["flag"][f], v) << "flag " << f;
        for (const auto& [a, v] : r.areapop) EXPECT_EQ(g["areapop"][a], v) << "areapop " << a;
        EXPECT_EQ(test_support::battle_ends(run.trace), r.battles);
    }
}

}  // namespace
