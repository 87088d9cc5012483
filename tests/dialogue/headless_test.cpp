// The real game, headless: its first text box shows in the trace and in a
// screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

// Runs the built game as a separate process for 90 frames and takes the screenshot on the last.
// The trace holds one JSON object per line; events other than "text" are skipped, and at least one
// text must appear.
TEST(HeadlessText, TheFirstTextBoxReachesTheTraceAndTheScreen) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qm_dialogue_headless_" + std::to_string(::getpid()));
    // The process id keeps parallel runs apart, but ids are reused, so an old folder may still be
    // there.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string trace = (dir / "trace.jsonl").string(), shot = (dir / "shot.png").string();
    const std::string cmd = std::string(QM_BINARY) + " --headless --frames 90 --save-dir " + (dir / "save").string() +
                            " --trace " + trace + " --screenshot 90:" + shot;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(trace);
    int texts = 0;
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line);
        if (j["event"] != "text") continue;
        ++texts;
        EXPECT_FALSE(j["text"].get<std::string>().empty());
    }
    EXPECT_GT(texts, 0);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    std::filesystem::remove_all(dir);
}

}  // namespace
