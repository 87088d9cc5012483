/*
 * Supports the shell tests in two ways. ShellTest runs an engine inside the test process, with its
 * own globals and save folder, and moves it on frame by frame. run_game instead starts the real
 * program through the shell with a scripted input, then gathers its exit code, error text, dump
 * and trace into a GameRun. The remaining helpers make save files and a data folder that a test
 * may change.
 */
#include "tests/shell/fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include <sys/wait.h>

#include "app/options.h"
#include "app/setup.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "shell/saves.h"

namespace shell_test {

void ShellTest::SetUp() {
    rt::set_engine(&e);
    // The globals outlive a test, so they are reset here before the engine is set up.
    qm::global = qm::GameGlobals{};
    qm::Options opt;
    opt.headless = true;
    opt.saveDir = saves.path().string();
    opt.seed = 1;
    ASSERT_EQ(qm::setup_engine(e, opt, glyphs), 0);
    // Rooms from room_area1 on keep index and name but lose their contents, so tests can enter
    // them without anything else acting. Earlier rooms, such as the start-up room, stay whole.
    for (int i = qm::room_area1; i < e.roomCount(); ++i) {
        const rt::RoomDef* def = e.roomDef(i);
        if (!def) continue;
        rt::RoomDef empty;
        empty.index = i;
        empty.name = def->name;
        e.addRoom(std::move(empty));
    }
}

// Clears the global pointer, so no later rt:: call reaches this test's engine.
void ShellTest::TearDown() { rt::set_engine(nullptr); }

void ShellTest::start(int room) { e.start(room); }

void ShellTest::step(int frames) {
    for (int i = 0; i < frames; ++i) e.step();
}

void ShellTest::press(int key) {
    e.input.keyDown(key);
    e.step();
    e.input.keyUp(key);
}

void ShellTest::padPress(rt::PadButton b) {
    e.input.padButton(b, true);
    e.step();
    e.input.padButton(b, false);
}

std::vector<std::string> new_game_save(int room) {
    std::vector<std::string> l(size_t(qm::kSaveLines), "0");
    l[1] = "柯 狄";
    l[2] = "1";                       // lv
    l[3] = l[4] = "20";               // maxhp, maxen
    l[9] = "3";                       // sp
    l[37] = "4";                      // armour
    l[38 + 500] = "3";                // flag[500]
    l[38 + 502] = "1";                // flag[502]
    l[551] = l[552] = "1";            // menuchoice
    l[555] = std::to_string(room);    // the room
    return l;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

std::vector<nlohmann::json> GameRun::events(const std::string& event) const {
    std::vector<nlohmann::json> out;
    for (const auto& t : trace)
        if (t.value("event", "") == event) out.push_back(t);
    return out;
}

std::string copy_data(const TempDir& dir) {
    const fs::path to = dir.path() / "data";
    fs::copy(QM_SOURCE_DIR "/data", to, fs::copy_options::recursive);
    return to.string();
}

GameRun run_game(const TempDir& saveDir, long frames, const std::string& input, const std::vector<std::string>& extra,
                 const std::string& dataDir) {
    // A folder apart from the saves, because tests check that the save folder stays empty.
    TempDir work;
    work.write("input.txt", input);
    std::string cmd = (dataDir.empty() ? std::string() : "QM_DATA_DIR='" + dataDir + "' ") + "'" + QM_BINARY + "' --headless --seed 7 --frames " + std::to_string(frames) +
                      " --save-dir '" + saveDir.path().string() + "' --input '" + work.file("input.txt") +
                      "' --dump '" + work.file("dump.json") + "' --trace '" + work.file("trace.jsonl") + "'";
    for (const std::string& x : extra) cmd += " '" + x + "'";
    cmd += " 2>'" + work.file("stderr.txt") + "'";
    GameRun r;
    int status = std::system(cmd.c_str());
    // The exit code means something only after a normal exit; -1 marks the rest.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.stderrText = work.read("stderr.txt");
    std::string dump = work.read("dump.json");
    // Parsing without exceptions lets a broken dump fail the test's own checks.
    if (!dump.empty()) r.dump = nlohmann::json::parse(dump, nullptr, false);
    std::istringstream trace(work.read("trace.jsonl"));
    for (std::string line; std::getline(trace, line);)
        if (!line.empty()) r.trace.push_back(nlohmann::json::parse(line, nullptr, false));
    return r;
}

}  // namespace shell_test
