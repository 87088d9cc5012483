// The game installed in an engine as the app installs it, with helpers to
// enter a room the way a door does, hold keys and find the overworld's
// objects; rooms of a test's own; and the headless runner for runs end to end.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "overworld/player.h"
#include "platform/sdl/sdl_assets.h"
#include "runtime/api.h"
#include "tests/support/temp_dir.h"

namespace ow_test {

namespace fs = std::filesystem;

// Keys by their codes.
constexpr int kZ = 'Z', kX = 'X', kC = 'C', kShift = 16, kUp = 38, kDown = 40, kLeft = 37, kRight = 39;

using TempDir = test_support::TempDir;

// A wall, web, corner piece or other instance of a room built by a test.
struct Piece {
    std::string type;
    double x, y;
    std::vector<std::pair<std::string, std::string>> fields = {};
};
// A rectangle of wall.
Piece wall(double x, double y, double w, double h);

class OverworldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Enters `room` as a door would: global.nextpos and global.dirnext are
    // set first; then it runs until the room's fade-in is over (`settle`).
    void enter(int room, const std::string& nextpos = "Null", double dirnext = 270, bool settle = true);
    // A room of the test's own, 320 x 240 unless given, holding a player at
    // (px, py) and the pieces; returns its index.
    int buildRoom(double px, double py, const std::vector<Piece>& pieces, int w = 320, int h = 240);

    void step(int frames = 1);
    // Frames with the keys held down, released after the last one.
    void hold(const std::vector<int>& keys, int frames);
    void press(int key);
    // Presses Confirm until no text box is left (at most `presses` times).
    void closeText(int presses = 40);
    // The frames until the fade-in is gone, at most `limit`.
    void settle(int limit = 40);

    qm::obj_player& player();
    void placePlayer(double x, double y, double facing);

    TempDir saves;
    rt::Engine e;
    rt::sdl::SdlGlyphSource glyphs;
    bool started = false;
};

// The live instances of the type named `type`; none when no such type exists.
std::vector<rt::GameObject*> instances_of(const std::string& type);

// A headless run of the game: its dump and its trace lines.
struct GameRun {
    int exitCode = -1;
    nlohmann::json dump;
    std::vector<nlohmann::json> trace;
    std::string err;
    // The trace events of one kind.
    std::vector<nlohmann::json> events(const std::string& event) const;
    // The instances of one type in the dump.
    std::vector<nlohmann::json> instances(const std::string& type) const;
};

// Runs quillmoor headless for `frames` frames in `room` with the input
// script and extra command-line words.
GameRun run_game(long frames, const std::string& room, const std::string& input,
             const std::vector<std::string>& extra = {});

}  // namespace ow_test
