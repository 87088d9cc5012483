// Plays one of tests/replays from start-up, headless with --seed 1, into a
// scratch folder, and reads what the run left: its dump and its trace.
// Header-only: the game's path comes from the test executable's own build.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.h"

namespace test_support {

struct ReplayRun {
    int code = -1;  // the game's exit status
    std::string err;
    nlohmann::json dump;
    std::vector<nlohmann::json> trace;  // one event a line
};

inline ReplayRun play_replay(const std::string& file, long frames, const TempDir& dir) {
    const std::string cmd = std::string(QM_BINARY) + " --headless --seed 1 --frames " + std::to_string(frames) +
                            " --input " + QM_SOURCE_DIR + "/tests/replays/" + file + " --save-dir " +
                            dir.file("saves") + " --dump " + dir.file("dump.json") + " --trace " +
                            dir.file("trace.jsonl") + " 2> " + dir.file("err.txt");
    ReplayRun run;
    run.code = std::system(cmd.c_str());
    run.err = dir.read("err.txt");
    if (run.code != 0) return run;
    std::ifstream d(dir.file("dump.json"));
    run.dump = nlohmann::json::parse(d);
    std::ifstream t(dir.file("trace.jsonl"));
    for (std::string line; std::getline(t, line);) run.trace.push_back(nlohmann::json::parse(line));
    return run;
}

// The battles a run fought, "key:outcome" each, in order; with `fromRoom`
// only those after the run first entered that room.
inline std::vector<std::string> battle_ends(const std::vector<nlohmann::json>& trace, const char* fromRoom = nullptr) {
    std::vector<std::string> out;
    bool counting = fromRoom == nullptr;
    for (const nlohmann::json& e : trace) {
        if (!counting && e["event"] == "room" && e["name"] == fromRoom) counting = true;
        if (counting && e["event"] == "battle" && e.contains("outcome"))
            out.push_back(e["key"].get<std::string>() + ":" + e["outcome"].get<std::string>());
    }
    return out;
}

}  // namespace test_support
