// The chapter's replays: input scripts alone, played from start-up with
// --seed 1 through the intro, the file menu, the first meeting and its
// battle, the first save point and on; each is checked where it ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.h"

namespace {

struct Replay {
    const char* file;
    long frames;
    double answer;  // to Kestrin's question after the tutorial
};

TEST(Replays, EachRoadOfTheChapterEndsInItsState) {
    for (const Replay& r : {Replay{"chapter1-spare.in", 1730, 0}, Replay{"chapter1-kill.in", 1754, 1}}) {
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
        EXPECT_EQ(dump["room"], "room_mines2");
        for (int f : {0, 1, 2, 3}) EXPECT_EQ(g["flag"][f], 1) << "flag " << f;
        EXPECT_EQ(g["weapon"], 3);
        EXPECT_EQ(g["kills"], 0);
        EXPECT_EQ(g["genocide"], 0);
        EXPECT_EQ(g["choice"], r.answer);
        EXPECT_EQ(g["move"], 1);
        bool tutorialWon = false, saved = false;
        std::ifstream t(dir.file("trace.jsonl"));
        for (std::string line; std::getline(t, line);) {
            const nlohmann::json e = nlohmann::json::parse(line);
            tutorialWon = tutorialWon || (e["event"] == "battle" && e.value("outcome", "") == "won" &&
                                          e["key"] == "Kestrin tutorial");
            saved = saved || (e["event"] == "save" && e["file"] == "file00" && e["result"] == "written");
        }
        EXPECT_TRUE(tutorialWon);
        EXPECT_TRUE(saved);
        EXPECT_NE(dir.read("saves/game0.ini").find("[Kestrin]"), std::string::npos);
    }
}

}  // namespace
