// Chapter 2's road walked leg by leg through the headless runner, on both
// routes, each leg started in its room with the state the road leaves there:
// the rooms must follow in order and the scenes on the way must end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.h"

namespace {

// One stretch of input: a key held for some frames, or Confirm pressed every
// 8 frames (talk) to read scenes through.
struct Step {
    const char* key;  // nullptr: talk
    int frames;
};

std::string script(const std::vector<Step>& steps) {
    std::ostringstream s;
    int f = 10;
    for (const Step& st : steps) {
        if (st.key) {
            s << f << " hold " << st.key << ' ' << st.frames << '\n';
        } else {
            for (int i = 0; i < st.frames; i += 8) s << f + i << " press Z\n";
        }
        f += st.frames + 10;
    }
    return s.str();
}

struct Leg {
    const char* name;
    const char* room;
    const char* state;  // --set lines beyond the route
    std::vector<Step> steps;
    std::vector<std::string> rooms;    // entered after the start, in order
    std::vector<int> flags;            // set to 1 at the end
};

// Chapter 1's end leaves only the route: nine kills make the killing route.
const std::string kKillingRoute = " --set genocide=1 --set kills=9";

const std::vector<Leg>& legs() {
    static const std::vector<Leg> l = {
        {"parting and the guide", "room_tundra1", "",
         {{nullptr, 560}, {"Down", 15}, {"Right", 560}, {"Right", 100}, {nullptr, 1300}, {"Right", 300}},
         {"room_forest1", "room_forest2", "room_forest3"},
         {27, 13}},
        {"the bullies overheard", "room_forest5", " --set flag[27]=1 --set flag[13]=1",
         {{"Up", 60}, {nullptr, 2520}, {"Right", 20}, {"Up", 200}},
         {"room_forest6"},
         {16}},
        {"the circus arrival", "room_forest10", " --set flag[27]=1 --set flag[13]=1 --set flag[16]=1 --set flag[15]=2",
         {{nullptr, 1190}, {"Right", 20}, {"Up", 100}},
         {"room_circustent1"},
         {22}},
        {"the bullies' second meeting", "room_forest11",
         " --set flag[27]=1 --set flag[13]=1 --set flag[16]=1 --set flag[15]=2 --set flag[22]=1 --set flag[23]=1",
         {{"Right", 120}, {nullptr, 2460}, {"Up", 15}, {"Right", 200}},
         {"room_forest12"},
         {24}},
        {"the boat ride", "room_forest14", " --set flag[27]=1 --set flag[13]=1 --set flag[16]=1 --set flag[15]=2",
         {{nullptr, 1400}},
         {"room_forest15"},
         {25}},
    };
    return l;
}

TEST(Chapter2Road, EachLegReachesItsRoomsOnBothRoutes) {
    for (const Leg& leg : legs()) {
        for (bool killing : {false, true}) {
            SCOPED_TRACE(std::string(leg.name) + (killing ? ", killing route" : ", normal route"));
            test_support::TempDir dir;
            dir.write("in.txt", script(leg.steps));
            const std::string sets = leg.state + (killing ? kKillingRoute : std::string());
            const std::string cmd = std::string(QM_BINARY) + " --headless --seed 1 --frames 3100 --room " +
                                    leg.room + sets + " --input " + dir.file("in.txt") + " --save-dir " +
                                    dir.file("saves") + " --trace " + dir.file("trace.jsonl") + " --dump " +
                                    dir.file("dump.json") + " 2> " + dir.file("err.txt");
            ASSERT_EQ(std::system(cmd.c_str()), 0) << dir.read("err.txt");
            std::vector<std::string> entered;
            std::ifstream t(dir.file("trace.jsonl"));
            for (std::string line; std::getline(t, line);) {
                const nlohmann::json e = nlohmann::json::parse(line);
                if (e["event"] == "room" && e["name"] != "room_start" && e["name"] != leg.room &&
                    e["name"] != "room_battle")
                    entered.push_back(e["name"]);
            }
            EXPECT_EQ(entered, leg.rooms);
            std::ifstream d(dir.file("dump.json"));
            const nlohmann::json g = nlohmann::json::parse(d)["globals"];
            for (int f : leg.flags) EXPECT_EQ(g["flag"][f], 1) << "flag " << f;
            EXPECT_EQ(g["genocide"], killing ? 1 : 0);
        }
    }
}

}  // namespace
