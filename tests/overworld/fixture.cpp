/*
 * Drives the game in two ways for the tests. OverworldTest sets up an engine inside the test
 * process, enters rooms and advances frame by frame while keys go down and up; run_game starts the
 * built program as a separate process and reads back its dump, trace and error output. In the
 * first way the engine and qm::global are shared by all helpers, so SetUp has to run before any of
 * them, and a room must be entered before player() can find anyone.
 */
#include "tests/overworld/fixture.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "app/options.h"
#include "app/setup.h"
#include "core/globals.h"
#include "core/writer_link.h"
#include "shell/fades.h"

namespace ow_test {

Piece wall(double x, double y, double w, double h) {
    return {"obj_wall", x, y, {{"width", std::to_string(w)}, {"height", std::to_string(h)}}};
}

void OverworldTest::SetUp() {
    rt::set_engine(&e);
    // The globals outlive a single test, so they are replaced with fresh ones here; otherwise
    // flags and gold would leak into the next test.
    qm::global = qm::GameGlobals{};
    qm::Options opt;
    opt.headless = true;
    opt.saveDir = saves.path().string();
    opt.seed = 1;
    ASSERT_EQ(qm::setup_engine(e, opt, glyphs), 0);
}

// The engine is a member of the fixture and dies with it, so the global pointer must not outlast
// it.
void OverworldTest::TearDown() { rt::set_engine(nullptr); }

void OverworldTest::enter(int room, const std::string& nextpos, double dirnext, bool settleAfter) {
    qm::global.nextpos = nextpos;
    qm::global.dirnext = dirnext;
    if (!started) {
        started = true;
        e.start(room);
    } else {
        // The engine is started once; later rooms are reached by a room change, and the step
        // carries it out before settle looks for the fade-in.
        e.gotoRoom(room);
        e.step();
    }
    if (settleAfter) settle();
}

int OverworldTest::buildRoom(double px, double py, const std::vector<Piece>& pieces, int w, int h) {
    rt::RoomDef def;
    // The room count is the next free index. It is copied out below before def is moved from.
    def.index = e.roomCount();
    def.name = "room_test_" + std::to_string(def.index);
    def.width = w;
    def.height = h;
    def.view.enabled = true;
    def.view.follow = "obj_player";
    def.instances.push_back({"obj_player", px, py, {}, 0});
    for (const Piece& p : pieces) def.instances.push_back({p.type, p.x, p.y, p.fields, 0});
    int index = def.index;
    e.addRoom(std::move(def));
    return index;
}

void OverworldTest::step(int frames) {
    for (int i = 0; i < frames; ++i) e.step();
}

void OverworldTest::hold(const std::vector<int>& keys, int frames) {
    for (int k : keys) e.input.keyDown(k);
    step(frames);
    for (int k : keys) e.input.keyUp(k);
}

void OverworldTest::press(int key) { hold({key}, 1); }

void OverworldTest::closeText(int presses) {
    // Cancel shows the rest of a page, Confirm turns it.
    for (int i = 0; i < presses && qm::writer_exists(); ++i) {
        // Each round takes four frames, with a free frame after each key so that the next press
        // counts as a new one.
        press(kX);
        step();
        press(kZ);
        step();
    }
    step();
}

void OverworldTest::settle(int limit) {
    for (int i = 0; i < limit && rt::instance_exists<qm::obj_fadein>(); ++i) step();
}

qm::obj_player& OverworldTest::player() {
    qm::obj_player* p = rt::instance_first<qm::obj_player>();
    // Throwing ends the test with a clear message where a null reference would crash the whole
    // run.
    if (!p) throw std::runtime_error("no obj_player in the room");
    return *p;
}

void OverworldTest::placePlayer(double x, double y, double facing) {
    qm::obj_player& p = player();
    p.x = x;
    p.y = y;
    p.set_direction(facing);
}

std::vector<rt::GameObject*> instances_of(const std::string& type) {
    // Lookup by name lets a test ask for a type without including its header. An unknown name
    // gives an empty list, so a misspelt one looks like no instances.
    const rt::TypeInfo* t = rt::engine().registry.find(type);
    return t ? rt::engine().all(*t) : std::vector<rt::GameObject*>{};
}

// ---------------------------------------------------------------- headless runs

std::vector<nlohmann::json> GameRun::events(const std::string& event) const {
    std::vector<nlohmann::json> out;
    for (const auto& t : trace)
        if (t.value("event", "") == event) out.push_back(t);
    return out;
}

std::vector<nlohmann::json> GameRun::instances(const std::string& type) const {
    std::vector<nlohmann::json> out;
    if (dump.contains("instances"))
        for (const auto& i : dump["instances"])
            if (i.value("type", "") == type) out.push_back(i);
    return out;
}

GameRun run_game(long frames, const std::string& room, const std::string& input, const std::vector<std::string>& extra) {
    // The directory lasts as long as this call, so the output files are read into the GameRun
    // before it returns.
    TempDir dir;
    dir.write("input.txt", input);
    std::string cmd = std::string(QM_BINARY) + " --headless --frames " + std::to_string(frames) + " --room " + room +
                      " --seed 1 --save-dir " + dir.file("saves") + " --input " + dir.file("input.txt") + " --dump " +
                      dir.file("dump.json") + " --trace " + dir.file("trace.jsonl");
    // The words reach the shell unquoted, so one with spaces or shell characters would be split or
    // changed.
    for (const std::string& w : extra) cmd += " " + w;
    cmd += " 2> " + dir.file("err.txt");
    GameRun run;
    // The value of std::system depends on the platform, so compare it with 0 and nothing else.
    run.exitCode = std::system(cmd.c_str());
    std::ifstream d(dir.file("dump.json"));
    // With exceptions off, a broken dump gives a discarded value instead of throwing; a missing
    // file leaves dump null.
    if (d) run.dump = nlohmann::json::parse(d, nullptr, false);
    std::ifstream t(dir.file("trace.jsonl"));
    for (std::string line; std::getline(t, line);)
        if (!line.empty()) run.trace.push_back(nlohmann::json::parse(line, nullptr, false));
    std::ifstream er(dir.file("err.txt"));
    std::stringstream ss;
    ss << er.rdbuf();
    run.err = ss.str();
    return run;
}

}  // namespace ow_test
