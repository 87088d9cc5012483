// The chapter's replays: input scripts alone, played from start-up with
// --seed 1 through the intro, the file menu, the first meeting and its
// battle, the first save point and on; each is checked where it ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.h"

namespace {

struct Replay {
    const char* file;
    long frames;
    double answer;  // to Kestrin's question after the tutorial
    const char* room;
    std::map<int, double> flags;                     // story flags at the end
    std::vector<std::string> spared;                 // battles ended by sparing, in order
    std::map<int, double> items;                     // bag slots holding an item
    bool metVarero;                                  // the office door marked him met in the slot's ini
    std::vector<std::string> gone;                   // types with no instance left at the end
};

const std::map<int, double> kMeetingFlags = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};

const Replay kReplays[] = {
    {"chapter1-spare.in", 20600, 0, "room_tundra1",
     {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 1}, {6, 1}, {7, 2}, {8, 2}, {11, 1}, {12, 1}, {27, 1}, {400, 1}, {401, 1}},
     {"小毛茸", "Sadshroom", "笔记本", "小刺头", "丝枷特", "吹风兵", "街机怪", "爆弹王", "库铂"},
     {{0, 2}, {1, 5}},
     true,
     {"obj_kestrin_3", "obj_rimeholtentrance"}},  // she has said goodbye and run off east
    {"chapter1-kill.in", 1754, 1, "room_mines2", kMeetingFlags, {}, {}, false, {}},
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
        const std::string cmd = std::string(QM_BINARY) + " --headless --seed 1 --frames " + std::to_string(r.frames) +
                                " --input " + QM_SOURCE_DIR + "/tests/replays/" + r.file + " --save-dir " +
                                dir.file("saves") + " --dump " + dir.file("dump.json") + " --trace " +
                                dir.file("trace.jsonl") + " 2> " + dir.file("err.txt");
        ASSERT_EQ(std::system(cmd.c_str()), 0) << dir.read("err.txt");
        std::ifstream d(dir.file("dump.json"));
        const nlohmann::json dump = nlohmann::json::parse(d);
        const nlohmann::json& g = dump["globals"];
        EXPECT_EQ(dump["room"], r.room);
        for (const auto& [f, v] : r.flags) EXPECT_EQ(g["flag"][f], v) << "flag " << f;
        for (const auto& [slot, item] : r.items) EXPECT_EQ(g["item"][slot], item) << "bag slot " << slot;
        EXPECT_EQ(g["weapon"], 3);
        EXPECT_EQ(g["kills"], 0);
        EXPECT_EQ(g["genocide"], 0);
        EXPECT_EQ(g["choice"], r.answer);
        EXPECT_EQ(g["move"], 1);
        for (const nlohmann::json& o : dump["instances"])
            for (const std::string& type : r.gone) EXPECT_NE(o["type"], type);
        std::vector<nlohmann::json> trace;
        std::ifstream t(dir.file("trace.jsonl"));
        for (std::string line; std::getline(t, line);) trace.push_back(nlohmann::json::parse(line));
        bool saved = false;
        for (const nlohmann::json& e : trace)
            saved = saved || (e["event"] == "save" && e["file"] == "file00" && e["result"] == "written");
        std::vector<std::pair<std::string, std::string>> ends = {{"Kestrin tutorial", "won"}};
        for (const std::string& key : r.spared) ends.emplace_back(key, "spared");
        EXPECT_EQ(battle_ends(trace), ends);
        EXPECT_TRUE(saved);
        const std::string ini = dir.read("saves/game0.ini");
        EXPECT_NE(ini.find("[Kestrin]"), std::string::npos);
        EXPECT_EQ(ini.find("[库铂]") != std::string::npos, r.metVarero);
        for (int boss : {0, 1}) EXPECT_EQ(g["boss_defeat"][boss], 0) << "boss " << boss;
    }
}

}  // namespace
