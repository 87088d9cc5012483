// The command line as tests and tools use it: exit codes, messages, dumps,
// traces and screenshots of headless runs.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "tests/support/command.h"

namespace fs = std::filesystem;

namespace {

using Result = test_support::CommandResult;

// The arguments become part of one command string, so a value with a space or brackets carries its
// own quotes, as 'charname=柯 狄' does below.
Result run(const std::string& args) { return test_support::run_command(std::string(QM_BINARY) + " " + args); }

// A file that cannot be opened gives an empty string, not an error, so callers check for content
// where that matters.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Gives each test its own folder, named after the test and the process id so that test processes
// running side by side do not share one. It is emptied before use, in case an earlier process with
// the same id left files behind.
struct CliTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("qm-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Begins with a space so that it can be appended to any argument list.
    std::string saves() const { return " --save-dir " + (dir / "saves").string(); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a run
    // reads it.
    void write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
};

// Each row is one command line, the exit code it must give and a piece of text its output must
// hold. Asking for help is a success with code 0; the refusals give 2.
TEST_F(CliTest, BadInputIsRefusedWithItsReason) {
    write("bad.txt", "# fine\n3 press Z\n5 press Nope\n");
    fs::create_directory(dir / "folder.txt");
    // Opening a FIFO for reading blocks while nobody writes to it, so the program has to look at
    // the file's type before it opens the file.
    ASSERT_EQ(::mkfifo((dir / "fifo.txt").c_str(), 0644), 0);
    struct Case {
        std::string args;
        int code;
        std::string says;
    } cases[] = {
        {"--help", 0, "--headless"},
        {"--headless --bogus", 2, "usage:"},
        {"--headless --frames -3", 2, "usage:"},
        {"--headless --frames x", 2, "usage:"},
        {"--headless --screenshot 0:x.png", 2, "--screenshot"},
        {"--headless --frames 1 --set nosuchglobal=1", 2, "unknown global"},
        {"--headless --frames 1 --set gold=abc", 2, "not a number"},
        {"--headless --frames 1 --set flag[512]=1", 2, "out of range"},
        {"--headless --frames 1 --room room_nowhere", 2, "unknown room"},
        {"--headless --frames 1 --input " + (dir / "bad.txt").string(), 2, "bad.txt:3:"},
        {"--headless --frames 1 --input " + (dir / "missing.txt").string(), 2, "missing.txt"},
        {"--headless --frames 1 --input " + (dir / "folder.txt").string(), 2, "folder.txt: cannot read: it is a folder"},
        {"--headless --frames 1 --input " + (dir / "fifo.txt").string(), 2, "fifo.txt: cannot read: it is not a regular"},
    };
    for (const Case& c : cases) {
        // The save folder goes in every row, so that even a command line accepted by mistake would
        // write inside the test's folder.
        Result r = run(c.args + saves());
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
    }
}

// Runs ten frames and checks the shape of the dump as well as some values. The 512 flags agree
// with the refusal of flag[512] above: the last valid index is 511.
TEST_F(CliTest, DumpHoldsTheStateAtExit) {
    Result r = run("--headless --frames 10 --dump " + (dir / "d.json").string() + saves());
    ASSERT_EQ(r.code, 0) << r.out;
    auto d = nlohmann::json::parse(slurp(dir / "d.json"));
    EXPECT_EQ(d["frame"], 10);
    EXPECT_EQ(d["ended"], "frames");
    EXPECT_TRUE(d["room"].is_string());
    EXPECT_TRUE(d["room_index"].is_number());
    EXPECT_EQ(d["globals"]["flag"].size(), 512u);
    EXPECT_EQ(d["globals"]["msg_choice"].size(), 8u);
    EXPECT_TRUE(d["instances"].is_array());
    // Every instance has its own fields and its box; the clock has counted the frames.
    bool clock = false;
    // clock starts false and is set only by an obj_time entry, so the test also fails when the
    // dump holds no such instance.
    for (const auto& i : d["instances"]) {
        ASSERT_TRUE(i["fields"].is_object()) << i["type"];
        ASSERT_EQ(i["bbox"].size(), 4u) << i["type"];
        if (i["type"] == "obj_time") clock = i["fields"]["time_frames"] == 10;
    }
    EXPECT_TRUE(clock);
    EXPECT_TRUE(d["sounds"].is_array());
    // The fixture does not create this folder, so finding it shows that the run did.
    EXPECT_TRUE(fs::is_directory(dir / "saves"));
}

// Sets a plain global, an array entry and a text with a space, then reads them back from the dump.
// The trace shows the order of the rooms.
TEST_F(CliTest, RoomAndSetApplyOnceStartUpHasRun) {
    Result r = run("--headless --frames 3 --room room_intromenu --set gold=123 --set 'flag[7]=3' "
                   "--set 'charname=柯 狄' --dump " + (dir / "d.json").string() + " --trace " +
                   (dir / "t.jsonl").string() + saves());
    ASSERT_EQ(r.code, 0) << r.out;
    auto d = nlohmann::json::parse(slurp(dir / "d.json"));
    EXPECT_EQ(d["room"], "room_intromenu");
    EXPECT_EQ(d["globals"]["gold"], 123);
    EXPECT_EQ(d["globals"]["flag"][7], 3);
    EXPECT_EQ(d["globals"]["charname"], "柯 狄");
    std::istringstream trace(slurp(dir / "t.jsonl"));
    std::vector<std::string> rooms;
    // The trace holds one JSON object a line; each must carry a frame, and the names of the room
    // events are collected in order.
    for (std::string line; std::getline(trace, line);) {
        auto e = nlohmann::json::parse(line);
        ASSERT_TRUE(e.contains("frame"));
        if (e["event"] == "room") rooms.push_back(e["name"]);
    }
    // Two rooms are entered: the one the game starts in, then the one asked for. This must be an
    // ASSERT, since the next line indexes the second entry.
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[1], "room_intromenu");
}

TEST_F(CliTest, SameSeedAndInputGiveTheSameRun) {
    write("in.txt", "40 press Z\n80 hold Down 10\n100 press Enter\n130 press Z\n");
    // Each run gets its own save folder, so the second cannot find files that the first one wrote
    // and take another path.
    auto once = [&](const std::string& name) {
        Result r = run("--headless --frames 200 --seed 7 --input " + (dir / "in.txt").string() + " --dump " +
                       (dir / name).string() + " --save-dir " + (dir / ("s-" + name)).string());
        EXPECT_EQ(r.code, 0) << r.out;
        return slurp(dir / name);
    };
    std::string a = once("a.json"), b = once("b.json");
    // Two missing dumps would both read as empty and compare equal, so an empty one fails first.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
}

TEST_F(CliTest, ScreenshotIsTheWholeScreenAsPng) {
    std::string shot = (dir / "s.png").string();
    Result r = run("--headless --frames 5 --screenshot 5:" + shot + saves());
    ASSERT_EQ(r.code, 0) << r.out;
    std::string png = slurp(shot);
    // A PNG starts with an 8-byte signature, then the length and type of the IHDR chunk, 4 bytes
    // each, so the width lies at byte 16 and the height at byte 20. Reading both takes 24 bytes.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Reads a big-endian number. Each char goes through uint8_t first, because a signed char would
    // extend its sign: 640 is 00 00 02 80, and its last byte, 0x80, would turn negative.
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    };
    EXPECT_EQ(be32(16), 640u);
    EXPECT_EQ(be32(20), 480u);
}

}  // namespace
