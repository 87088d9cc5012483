/*
 * Runs a complete game for each test and gives the test control over its frames. SetUp builds the
 * engine on an empty temporary folder and sets the starting globals. Tests then enter a room
 * through go, which starts the engine the first time and afterwards makes a normal room change.
 * The key helpers all advance time through step, so the game moves only when a test asks it to.
 * Results are read from the live objects or from the trace file in the same folder.
 */
#include "tests/battle/fixture.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/options.h"
#include "app/setup.h"
#include "core/room_table.h"
#include "core/strings.h"
#include "shell/gamestart.h"

namespace battle_test {

namespace fs = std::filesystem;

void BattleTest::SetUp() {
    rt::set_engine(&e);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The suite, the test's name and the process id together keep tests that run side by side out
    // of each other's folders.
    dir = (fs::temp_directory_path() / ("qm_battle_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                                            std::to_string(::getpid()))).string();
    fs::remove_all(dir);
    fs::create_directories(dir);
    qm::Options opt;
    opt.saveDir = dir;
    opt.trace = dir + "/trace.jsonl";
    opt.seed = 12345;
    ASSERT_EQ(qm::setup_engine(e, opt, glyphs), 0);
    qm::SCR_GAMESTART();
}

void BattleTest::TearDown() {
    // The global engine pointer refers to a member of this fixture, so it is cleared before that
    // member is destroyed.
    rt::set_engine(nullptr);
    fs::remove_all(dir);
}

void BattleTest::begin(const std::string& key, double area) {
    go(qm::room_battle, [key, area] {
        qm::global.battlename = key;
        qm::global.area = area;
        qm::global.nextroom = qm::room_mines1;
    });
}

void BattleTest::go(int room, const std::function<void()>& set) {
    if (!started_) {
        started_ = true;
        set();
        e.start(room);
        return;
    }
    // The hook holds its own copy of set, since the parameter is only a reference to the caller's
    // function.
    e.beforeNextRoom = [set](int&) { set(); };
    e.gotoRoom(room);
    e.step();
}

void BattleTest::step(int frames) {
    for (int i = 0; i < frames; ++i) e.step();
}

void BattleTest::press(int key) {
    e.input.keyDown(key);
    step();
    e.input.keyUp(key);
}

void BattleTest::hold(int key, int frames) {
    e.input.keyDown(key);
    step(frames);
    e.input.keyUp(key);
}

void BattleTest::confirmUntilStage(double stage, int limit) {
    for (int i = 0; i < limit && ctl().stage != stage; ++i) {
        // The extra frame with the key up makes the next press a new one, so limit counts presses
        // of two frames each.
        press(kZ);
        step();
    }
    ASSERT_EQ(ctl().stage, stage);
}

void BattleTest::waitForText() {
    stepUntil([] { return qm::battle_text_done(); }, 300);
}

// These three dereference without a check, so they may be called only while a battle with these
// objects is running.
qm::obj_battlecontroller& BattleTest::ctl() { return *qm::the_controller(); }
qm::obj_border& BattleTest::box() { return *qm::the_border(); }
qm::obj_heartchooser& BattleTest::heart() { return *qm::the_heart_chooser(); }

std::vector<qm::OBJ_WRITER*> BattleTest::writers() const { return e.all<qm::OBJ_WRITER>(); }

std::string BattleTest::firstPage() const {
    auto w = writers();
    return w.empty() ? std::string() : w.front()->originalstring;
}

std::vector<nlohmann::json> BattleTest::events(const std::string& name) {
    std::vector<nlohmann::json> out;
    std::ifstream in(dir + "/trace.jsonl");
    for (std::string line; std::getline(in, line);) {
        // Parsing without exceptions lets a line that isn't complete JSON be skipped instead of
        // ending the test.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("event", "") == name) out.push_back(j);
    }
    return out;
}

}  // namespace battle_test
