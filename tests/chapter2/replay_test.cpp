// Chapter 2's replays: input scripts alone, played from start-up with
// --seed 1 through the whole of chapter 1 on their route and on into the
// forest; each is checked where it ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.h"

namespace {

struct Replay {
    const char* file;
    long frames;
    double genocide, kills;  // the route the chapter-2 card chose
};

TEST(Chapter2Replays, EachRouteReachesTheForestWithTheGuide) {
    for (const Replay& r : {Replay{"chapter2-normal.in", 22400, 0, 0}, Replay{"chapter2-killing.in", 23850, 1, 9}}) {
        SCOPED_TRACE(r.file);
        test_support::TempDir dir;
        const std::string cmd = std::string(QM_BINARY) + " --headless --seed 1 --frames " + std::to_string(r.frames) +
                                " --input " + QM_SOURCE_DIR + "/tests/replays/" + r.file + " --save-dir " +
                                dir.file("saves") + " --dump " + dir.file("dump.json") + " 2> " + dir.file("err.txt");
        ASSERT_EQ(std::system(cmd.c_str()), 0) << dir.read("err.txt");
        std::ifstream d(dir.file("dump.json"));
        const nlohmann::json dump = nlohmann::json::parse(d);
        const nlohmann::json& g = dump["globals"];
        EXPECT_EQ(dump["room"], "room_forest3");
        EXPECT_EQ(g["genocide"], r.genocide);
        EXPECT_EQ(g["kills"], r.kills);
        EXPECT_EQ(g["flag"][27], 1) << "the parting is over";
        EXPECT_EQ(g["flag"][13], 1) << "the guide was met";
        EXPECT_EQ(g["move"], 1);
    }
}

}  // namespace
