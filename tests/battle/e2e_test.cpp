// Whole runs of the game through the headless runner: into a battle from
// an encounter zone, a flight back, the spear tutorial from its start to
// its end, and a death with the game over and the reload.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace battle_test {

namespace fs = std::filesystem;
using nlohmann::json;

class E2E : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = (fs::temp_directory_path() / ("qm_battle_e2e_" + std::string(info->name()) + "_" + std::to_string(::getpid())))
                  .string();
        fs::remove_all(dir);
        fs::create_directories(dir + "/save");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game for `frames` frames with the input script `input` and
    // the command line's `args`; reads the dump and the trace.
    void run(long frames, const std::string& input, const std::string& args) {
        std::ofstream(dir + "/input.txt") << input;
        std::string cmd = std::string(QM_BINARY) + " --headless --seed 7 --frames " + std::to_string(frames) +
                          " --input " + dir + "/input.txt --save-dir " + dir + "/save --dump " + dir +
                          "/dump.json --trace " + dir + "/trace.jsonl " + args + " > " + dir + "/out.txt 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::ifstream d(dir + "/dump.json");
        dump = json::parse(d);
        trace.clear();
        std::ifstream t(dir + "/trace.jsonl");
        for (std::string line; std::getline(t, line);) trace.push_back(json::parse(line));
    }
    std::vector<json> events(const std::string& name, const std::string& key = "", const std::string& value = "") {
        std::vector<json> out;
        for (const json& j : trace)
            if (j["event"] == name && (key.empty() || j.value(key, "") == value)) out.push_back(j);
        return out;
    }
    long frameOf(const std::string& name, const std::string& key, const std::string& value) {
        auto v = events(name, key, value);
        return v.empty() ? -1 : v.front()["frame"].get<long>();
    }
    const json& globals() { return dump["globals"]; }

    std::string dir;
    json dump;
    std::vector<json> trace;
};

// The player comes in at the door above the zone of 小毛茸 and walks down
// into it.
constexpr const char* kToTheZone = "--room room_mines2 --set nextpos=B";

TEST_F(E2E, AZoneLeadsToTheBattleRoomSeventyFramesAfterTheWarning) {
    run(140, "30 hold Down 30\n", kToTheZone);
    long warning = frameOf("sound", "name", "snd_b");
    ASSERT_GT(warning, 0);
    EXPECT_EQ(frameOf("room", "name", "room_battle"), warning + 70);
    // The transition's three flashes and the fall.
    std::vector<long> noise;
    for (const json& j : events("sound", "name", "snd_noise")) noise.push_back(j["frame"].get<long>());
    EXPECT_EQ(noise, (std::vector<long>{warning + 18, warning + 23, warning + 28}));
    EXPECT_EQ(frameOf("sound", "name", "snd_battlefall"), warning + 35);
    EXPECT_EQ(events("battle").at(0)["key"], "小毛茸");
    EXPECT_EQ(globals()["flag"][450], 1);
    EXPECT_EQ(globals()["nextroom"], 7);
    EXPECT_EQ(globals()["nextpos"], "Battle");
    EXPECT_EQ(globals()["move"], 1);
}

TEST_F(E2E, AFlightGoesBackToTheZonesRoomWithNothingPaid) {
    // In the battle from frame 103: MERCY (Left from FIGHT), Down to Flee, Z.
    run(340, "30 hold Down 30\n130 press Left\n133 press Z\n136 press Down\n139 press Z\n", kToTheZone);
    long battle = frameOf("room", "name", "room_battle");
    ASSERT_GT(battle, 0);
    auto rooms = events("room", "name", "room_mines2");
    ASSERT_EQ(rooms.size(), 2u);
    long back = rooms[1]["frame"];
    // 90 frames after Flee the fade starts, and at 0.075 a frame it covers
    // the screen in 14 more.
    EXPECT_GE(back, 139 + 90 + 13);
    EXPECT_LE(back, 139 + 90 + 16);
    auto ends = events("battle");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1]["outcome"], "fled");
    EXPECT_EQ(globals()["gold"], 0);
    EXPECT_EQ(globals()["xp"], 0);
    EXPECT_EQ(globals()["kills"], 0);
    EXPECT_EQ(globals()["flag"][507], 0);
    EXPECT_EQ(globals()["battlename"], "");
    EXPECT_EQ(globals()["inbattle"], 1);
    double bx = globals()["battlex"], by = globals()["battley"];
    bool placed = false;
    for (const json& i : dump["instances"])
        if (i["type"] == "obj_player") placed = i["x"] == bx && i["y"] == by;
    EXPECT_TRUE(placed);
}

TEST_F(E2E, TheSpearTutorialRunsFromTheShoutToItsRoom) {
    // Z every few frames reads the shout and the speech; the shield stays up
    // for the spear from above, Right and Left meet the side spears.
    std::string input;
    for (int f = 40; f < 700; f += 6) input += std::to_string(f) + " press Z\n";
    for (int f = 300; f < 700; f += 2) input += std::to_string(f) + " press Right\n";
    run(760, input,
        "--room room_battle --set \"battlename=Kestrin tutorial\" --set area=0 --set nextroom=5");
    EXPECT_EQ(dump["room"], "room_area1_2");
    EXPECT_EQ(globals()["flag"][0], 1);
    auto spears = events("attack", "name", "atk_kestrin_spear");
    EXPECT_EQ(spears.size(), 1u);
    // The first spear cannot be blocked: 4 HP.
    EXPECT_LE(globals()["hp"].get<double>(), 16);
    auto ends = events("battle");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1]["key"], "Kestrin tutorial");
    EXPECT_EQ(ends[1]["outcome"], "won");
}

TEST_F(E2E, DeathCountsOnceAndTheGameOverReloadsANewGameWithoutASave) {
    std::string input;
    for (int f = 200; f < 420; f += 5) input += std::to_string(f) + " press Z\n";
    run(520, input, "--room room_battle --set battlename=小毛茸 --set area=0 --set hp=0");
    EXPECT_EQ(frameOf("room", "name", "room_gameover"), 2);  // the battle's first frame
    EXPECT_EQ(frameOf("text", "text", "  你 还 不 能 放 弃 .../"), 2 + 190);
    EXPECT_EQ(dump["room"], "room_area1");  // no save file: a new game in the slot
    EXPECT_EQ(globals()["hp"], 20);
    std::ifstream ini(dir + "/save/game0.ini");
    std::stringstream text;
    text << ini.rdbuf();
    EXPECT_EQ(text.str(), "[General]\nDeaths=1\n");
    EXPECT_EQ(events("battle").at(1)["outcome"], "lost");
}

}  // namespace battle_test
