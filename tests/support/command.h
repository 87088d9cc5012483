// Runs a shell command for end-to-end tests: its exit code and its
// standard output and error together.
#pragma once

#include <string>

namespace test_support {

struct CommandResult {
    int code = -1;  // -1 when it did not exit normally
    std::string out;
};

CommandResult run_command(const std::string& cmd);

}  // namespace test_support
