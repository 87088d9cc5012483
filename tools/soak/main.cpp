// quillmoor_soak: random play of the headless game. Each run starts the game
// with a fresh save folder in one of several rooms or battles, feeds it a
// random input script and watches it; the soak fails on an exception, a
// frame that hangs, or a soft-lock (a crash or a sanitizer report ends the
// process itself). A failing run's script is written out with the command
// that replays it.
//
//   quillmoor_soak --frames N [--seed S] [--run-frames M] [--out DIR]
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/setup.h"
#include "core/globals.h"
#include "platform/headless/input_script.h"
#include "platform/sdl/sdl_assets.h"
#include "rooms/game.h"
#include "runtime/api.h"
#include "runtime/engine.h"
#include "tools/soak/random_script.h"
#include "tools/soak/soft_lock.h"

namespace fs = std::filesystem;

namespace {

// Where a run starts: a room after start-up (with globals set), or start-up itself.
struct Start {
    std::string room;
    // Settings as name=value; replayCommand puts each in quotes because a value may hold a space,
    // as "Cloud Family" does.
    std::vector<std::string> sets;
};

// Runs take these in order and begin again after the last, so adding or removing a row changes
// which start goes with a given run number. A saved replay command is not affected, as it carries
// its own room and settings.
const std::vector<Start> kStarts = {
    {"", {}},
    {"room_area1", {}},
    {"room_mines2", {"nextpos=B"}},
    {"room_mines5", {}},
    {"room_mines9", {}},
    {"room_mines13", {}},
    {"room_mines16", {}},
    {"room_forest1", {}},
    {"room_forest5", {}},
    {"room_forest10", {}},
    {"room_forest15", {}},
    {"room_forest6", {}},
    {"room_forest7", {}},
    {"room_forest9", {}},
    {"room_forest9", {"genocide=1", "kills=9"}},
    {"room_forest12", {}},
    {"room_forest13", {}},
    {"room_forest14", {}},
    {"room_forest14", {"genocide=1", "kills=9"}},
    {"room_circustent1", {}},
    {"room_circustent1", {"genocide=1", "kills=9"}},
    {"room_circustent3", {}},
    {"room_fortressclimb", {}},
    {"room_circusstage", {}},
    {"room_circusstage", {"genocide=1", "kills=9"}},
    {"room_forestend", {}},
    {"room_forestend", {"genocide=1", "kills=9"}},
    {"room_battle", {"battlename=小毛茸", "area=0", "nextroom=6"}},
    {"room_battle", {"battlename=Sadshroom", "area=0", "nextroom=6"}},
    {"room_battle", {"battlename=街机怪", "area=0", "nextroom=6"}},
    {"room_battle", {"battlename=笔记本", "area=0", "nextroom=6"}},
    {"room_battle", {"battlename=雪宝", "area=1", "nextroom=28"}},
    {"room_battle", {"battlename=Cloud Family", "area=1", "nextroom=28"}},
    {"room_battle", {"battlename=Kestrin tutorial", "area=0", "nextroom=5"}},
    {"room_battle", {"battlename=瞎子幽灵", "area=1", "nextroom=34"}},
    {"room_battle", {"battlename=子猴", "area=1", "nextroom=39"}},
    {"room_battle", {"battlename=西蒙", "area=1", "nextroom=45"}},
    {"room_battle", {"battlename=笔记本电脑", "area=1", "nextroom=44"}},
    {"room_battle", {"battlename=丝涟", "area=1", "nextroom=37"}},
    {"room_battle", {"battlename=比利特雷弗", "area=1", "nextroom=49"}},
    {"room_battle", {"battlename=斯密祈", "area=1", "nextroom=49", "genocide=1"}},
};

// The alarm is set anew before each step, so this limits a single frame and not the whole run.
constexpr unsigned kHangSeconds = 60;  // one frame taking this long is a hang

// Points into the static string in main, which is still there when the signal arrives.
const char* g_failing = nullptr;  // the script's file, for the hang message

// Runs inside a signal handler, perhaps in the middle of an allocation or a print, so it keeps to
// write, strlen and _exit; printf or exit could wait for a lock the stopped frame holds. Status 3
// tells a hang from a failed run (1) and bad arguments (2).
void onHang(int) {
    const char msg[] = "quillmoor_soak: a frame hung; its script is ";
    (void)!::write(2, msg, sizeof msg - 1);
    if (g_failing) (void)!::write(2, g_failing, std::strlen(g_failing));
    (void)!::write(2, "\n", 1);
    ::_exit(3);
}

std::string replayCommand(const Start& s, uint64_t seed, const std::string& script) {
    std::string cmd = "quillmoor --headless --seed " + std::to_string(seed) + " --input " + script;
    if (!s.room.empty()) cmd += " --room " + s.room;
    for (const std::string& set : s.sets) cmd += " --set \"" + set + "\"";
    return cmd;
}

struct Args {
    long frames = 0, runFrames = 4000;
    uint64_t seed = 1;
    std::string out = ".";
};

bool parseArgs(int argc, char** argv, Args& a) {
    // Takes the arguments in pairs. A last option without its value is passed over here and
    // refused by the odd-argc test at the end: "--frames 100 --out" makes argc 4.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string k = argv[i], v = argv[i + 1];
        char* end = nullptr;
        const long long n = std::strtoll(v.c_str(), &end, 10);
        // The end pointer must reach the end of the text, so "12x" is refused; 0 and negative
        // numbers are too, for the seed as well.
        const bool number = !v.empty() && *end == '\0' && n > 0;
        if (k == "--frames" && number) a.frames = long(n);
        else if (k == "--run-frames" && number) a.runFrames = long(n);
        else if (k == "--seed" && number) a.seed = uint64_t(n);
        else if (k == "--out") a.out = v;
        else return false;
    }
    return argc % 2 == 1 && a.frames > 0;
}

// One run; false (with the reason printed) when it failed.
bool soakRun(const Start& start, uint64_t seed, long frames, const std::string& scriptFile, std::string& endRoom) {
    const std::string text = soak::random_script(seed, frames);
    // Written before the run, so that the script is on disk even if the process dies in it; the
    // temporary stream closes, and so flushes, at the end of this statement.
    std::ofstream(scriptFile) << "# " << replayCommand(start, seed, scriptFile) << "\n" << text;
    std::string error;
    auto script = rt::headless::InputScript::parse(text, scriptFile, error);
    if (!script) {
        std::fprintf(stderr, "quillmoor_soak: %s\n", error.c_str());
        return false;
    }
    const fs::path saves = fs::temp_directory_path() / ("qm-soak-" + std::to_string(::getpid()));
    // The folder's name depends only on the process, so all runs share it and it must be emptied
    // for each to start without saves.
    fs::remove_all(saves);
    qm::Options opt;
    opt.headless = true;
    opt.seed = seed;
    opt.saveDir = saves.string();
    opt.room = start.room;
    opt.sets = start.sets;

    // The globals outlive the engine; without this reset, a run would start with what the last one
    // left, such as its kills. It comes before setup_engine, which is given this run's own
    // settings.
    qm::global = qm::GameGlobals{};
    rt::Engine e;
    rt::set_engine(&e);
    rt::sdl::SdlGlyphSource glyphs;
    // A failed setup skips the loop but still passes through the clean-up below.
    bool ok = qm::setup_engine(e, opt, glyphs) == 0;
    soak::SoftLockWatch watch;
    try {
        if (ok) e.start(qm::kStartRoom);
        while (ok && e.frame() < frames && !e.quitRequested()) {
            ::alarm(kHangSeconds);
            // The script counts frames from 1, and frame() + 1 is the frame about to be stepped,
            // so its input has to be in place first.
            script->apply(e.frame() + 1, e.input);
            e.step();
            if (watch.stuckAfterFrame()) {
                std::fprintf(stderr, "quillmoor_soak: soft-lock in %s: the player held %ld frames by nothing, at frame %ld\n",
                             e.roomName().c_str(), watch.heldFrames(), e.frame());
                ok = false;
            }
        }
    } catch (const std::exception& ex) {
        // The exception is caught here, not in main, so that the alarm is still cancelled, the
        // engine detached and the saves removed.
        std::fprintf(stderr, "quillmoor_soak: frame %ld: %s\n", e.frame(), ex.what());
        ok = false;
    }
    ::alarm(0);
    endRoom = e.roomName();
    // Detached before `e` is destroyed, so that no pointer to a dead engine stays behind.
    rt::set_engine(nullptr);
    fs::remove_all(saves);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    if (!parseArgs(argc, argv, a)) {
        std::fprintf(stderr, "usage: quillmoor_soak --frames N [--seed S] [--run-frames M] [--out DIR]\n");
        return 2;
    }
    ::signal(SIGALRM, onHang);
    fs::create_directories(a.out);
    long done = 0;
    for (uint64_t run = 0; done < a.frames; ++run) {
        const Start& start = kStarts[run % kStarts.size()];
        // The factor keeps the runs of neighbouring --seed values apart: seed 1 begins at 1000003
        // and seed 2 at 2000006, so they meet only after 1000003 runs.
        const uint64_t seed = a.seed * 1000003 + run;
        // The last run is cut to what remains: 10000 frames in runs of 4000 go as 4000, 4000 and
        // 2000.
        const long frames = std::min(a.runFrames, a.frames - done);
        static std::string scriptFile;
        scriptFile = (fs::path(a.out) / ("soak-" + std::to_string(seed) + ".txt")).string();
        g_failing = scriptFile.c_str();
        std::string endRoom;
        if (!soakRun(start, seed, frames, scriptFile, endRoom)) {
            std::fprintf(stderr, "quillmoor_soak: run %llu failed; replay with the command at the top of %s\n",
                         static_cast<unsigned long long>(run), scriptFile.c_str());
            return 1;
        }
        fs::remove(scriptFile);
        done += frames;
        std::printf("run %llu from %s to %s: %ld frames, %ld in all\n", static_cast<unsigned long long>(run),
                    start.room.empty() ? "start-up" : start.room.c_str(), endRoom.c_str(), frames, done);
        // Pushed out after each run because _exit in onHang does not flush stdio.
        std::fflush(stdout);
    }
    return 0;
}
