// The command line of quillmoor; tests and tools rely on it exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm {

struct Screenshot {
    long frame = 0;
    std::string file;
};

struct Options {
    bool headless = false;
    std::optional<long> frames;        // stop after this frame
    std::string input;                 // scripted input file
    std::optional<uint64_t> seed;
    std::string saveDir;               // "" = the user's data folder
    std::string room;                  // start in this room once start-up has run
    std::vector<std::string> sets;     // NAME=VALUE, applied before that room starts
    std::string dump;
    std::vector<Screenshot> screenshots;
    std::string trace;
};

// Parses argv. Returns an exit code when the run should end now (0 after
// --help, 2 after a usage error, with the message printed), else nullopt.
std::optional<int> parse_options(int argc, char** argv, Options& out);

// $XDG_DATA_HOME/quillmoor-green, or ~/.local/share/quillmoor-green.
std::string default_save_dir();

}  // namespace qm
