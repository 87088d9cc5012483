// The installed game: cmake --install lays it out as a desktop game, and a
// moved install runs on its own data, without the source folder.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/command.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

using Result = test_support::CommandResult;

namespace {

Result sh(const std::string& cmd) { return test_support::run_command(cmd); }

}  // namespace

TEST(Install, AMovedInstallRunsOnItsOwnData) {
    test_support::TempDir dir;
    const fs::path first = dir.path() / "first", moved = dir.path() / "elsewhere";
    Result install = sh("cmake --install " QM_BUILD_DIR " --prefix " + first.string());
    ASSERT_EQ(install.code, 0) << install.out;
    for (const char* part : {"bin/quillmoor", "share/quillmoor-green/data/rooms/room_mines1.room",
                             "share/quillmoor-green/data/sprites.manifest", "share/applications/quillmoor-green.desktop",
                             "share/icons/hicolor/scalable/apps/quillmoor-green.svg"})
        EXPECT_TRUE(fs::is_regular_file(first / part)) << part;

    fs::rename(first, moved);
    const std::string game = "env -u QM_DATA_DIR -u QM_ASSET_DIR " + (moved / "bin/quillmoor").string() +
                             " --headless --frames 40 --room room_mines1 --save-dir " + (dir.path() / "saves").string();
    Result run = sh(game + " --dump " + (dir.path() / "dump.json").string());
    ASSERT_EQ(run.code, 0) << run.out;
    std::ifstream dump(dir.path() / "dump.json");
    EXPECT_EQ(nlohmann::json::parse(dump)["room"], "room_mines1");

    // It reads the moved tree's data, not the source folder's.
    const fs::path room = moved / "share/quillmoor-green/data/rooms/room_mines2.room";
    fs::remove(room);
    Result broken = sh(game);
    EXPECT_EQ(broken.code, 1) << broken.out;
    EXPECT_NE(broken.out.find(room.string()), std::string::npos) << broken.out;

    // QM_DATA_DIR still chooses the data.
    Result chosen = sh("QM_DATA_DIR=" QM_SOURCE_DIR "/data " + game.substr(game.find(moved.string())));
    EXPECT_EQ(chosen.code, 0) << chosen.out;
}
