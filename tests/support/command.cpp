/*
 * Runs a command through popen, gathers its output until the pipe closes, and keeps code -1 if
 * popen fails or a signal ends it.
 */
#include "tests/support/command.h"

#include <sys/wait.h>

#include <cstdio>

namespace test_support {

CommandResult run_command(const std::string& cmd) {
    CommandResult r;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace test_support
