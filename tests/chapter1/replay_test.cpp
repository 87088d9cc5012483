// The chapter's replays: input scripts alone, played from start-up with
// --seed 1 through the intro, the file menu, the first meeting and its
// battle, the first save point and on; each is checked where it ends.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/replay_run.h"

namespace {

// What both roads leave behind them in room_tundra1: the mines' story
// flags, the butters and the spaghetti in the bag, Varero marked met, and
// neither Kestrin nor her parting scene left in the room.
const std::map<int, double> kEndFlags = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 1}, {6, 1}, {7, 2},
                                         {8, 2}, {11, 1}, {12, 1}, {27, 1}, {400, 1}, {401, 1}};
const std::map<int, double> kEndItems = {{0, 2}, {1, 5}};
const char* const kGone[] = {"obj_kestrin_3", "obj_rimeholtentrance"};
const std::vector<std::string> kMonsters = {"小毛茸", "Sadshroom", "笔记本", "小刺头", "丝枷特",
                                            "吹风兵", "街机怪", "爆弹王", "库铂"};

struct Replay {
    const char* file;
    long frames;
    const char* outcome;  // of every battle after the tutorial
    double kills, genocide;  // the title card's route follows the kills
    double choice;           // the last answer: Kestrin's question, or the card's warning
    const char* reply;       // Kestrin's answer to being called strong, or a loser
};

const Replay kReplays[] = {
    {"chapter1-spare.in", 20600, "spared", 0, 0, 0, "你 对 我 真 好"},
    {"chapter1-kill.in", 22450, "won", 9, 1, 0, "我 爸 爸 &  也 会 这 么 说"},  // the warning answered 是
};

// Every battle of a run: its key and how it ended, in order.
std::vector<std::pair<std::string, std::string>> battle_ends(const std::vector<nlohmann::json>& trace) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const nlohmann::json& e : trace)
        if (e["event"] == "battle" && e.contains("outcome")) out.emplace_back(e["key"], e["outcome"]);
    return out;
}

TEST(Replays, EachRoadOfTheChapterEndsInItsState) {
    for (const Replay& r : kReplays) {
        SCOPED_TRACE(r.file);
        test_support::TempDir dir;
        const test_support::ReplayRun run = test_support::play_replay(r.file, r.frames, dir);
        ASSERT_EQ(run.code, 0) << run.err;
        const nlohmann::json& dump = run.dump;
        const nlohmann::json& g = dump["globals"];
        EXPECT_EQ(dump["room"], "room_tundra1");
        for (const auto& [f, v] : kEndFlags) EXPECT_EQ(g["flag"][f], v) << "flag " << f;
        for (const auto& [slot, item] : kEndItems) EXPECT_EQ(g["item"][slot], item) << "bag slot " << slot;
        EXPECT_EQ(g["weapon"], 3);
        EXPECT_EQ(g["kills"], r.kills);
        EXPECT_EQ(g["genocide"], r.genocide);
        EXPECT_EQ(g["choice"], r.choice);
        EXPECT_EQ(g["move"], 1);
        for (const nlohmann::json& o : dump["instances"])
            for (const char* type : kGone) EXPECT_NE(o["type"], type);
        const std::vector<nlohmann::json>& trace = run.trace;
        bool saved = false, replied = false;
        for (const nlohmann::json& e : trace) {
            saved = saved || (e["event"] == "save" && e["file"] == "file00" && e["result"] == "written");
            replied = replied || (e["event"] == "text" && e["text"].get<std::string>().find(r.reply) != std::string::npos);
        }
        std::vector<std::pair<std::string, std::string>> ends = {{"Kestrin tutorial", "won"}};
        for (const std::string& key : kMonsters) ends.emplace_back(key, r.outcome);
        EXPECT_EQ(battle_ends(trace), ends);
        EXPECT_TRUE(saved);
        EXPECT_TRUE(replied);
        const std::string ini = dir.read("saves/game0.ini");
        EXPECT_NE(ini.find("[Kestrin]"), std::string::npos);
        EXPECT_NE(ini.find("[库铂]"), std::string::npos);
        for (int boss : {0, 1}) EXPECT_EQ(g["boss_defeat"][boss], r.kills == 9 ? 1 : 0) << "boss " << boss;
    }
}

}  // namespace
