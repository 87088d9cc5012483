// The game installed in an engine as the app installs it, with its save
// folder in a fresh temporary directory; and the headless runner for runs
// end to end.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sdl/sdl_assets.h"
#include "runtime/api.h"
#include "tests/support/temp_dir.h"

namespace shell_test {

namespace fs = std::filesystem;

using TempDir = test_support::TempDir;

// The game as the app installs it, except that every room after the
// shell's start-up rooms is empty: the tests bring their own objects.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Enters `room` as the first room of the run (its objects' game start runs).
    void start(int room);
    void step(int frames = 1);
    // One frame with `key` down, released before the next.
    void press(int key);
    void padPress(rt::PadButton b);

    TempDir saves;
    rt::Engine e;
    rt::sdl::SdlGlyphSource glyphs;
};

// The lines of a save file of a new game saved in `room`, for fixtures.
std::vector<std::string> new_game_save(int room);
std::string joined(const std::vector<std::string>& lines);

// A headless run of the game: `input` is the input script's text.
struct GameRun {
    int exitCode = -1;
    nlohmann::json dump;
    std::vector<nlohmann::json> trace;
    std::string stderrText;
    // The trace events named `event`.
    std::vector<nlohmann::json> events(const std::string& event) const;
};
// `dataDir`, when given, replaces the game's data folder.
GameRun run_game(const TempDir& saveDir, long frames, const std::string& input,
                 const std::vector<std::string>& extra = {}, const std::string& dataDir = "");
// A copy of the game's data folder in `dir`, for runs with a test room added.
std::string copy_data(const TempDir& dir);

}  // namespace shell_test
