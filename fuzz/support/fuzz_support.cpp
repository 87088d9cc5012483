/*
 * Gives each fuzz target a folder named after the process id, so that parallel runs do not share
 * files, and one engine kept for the whole run. Both are made on first use and reused for later
 * inputs; put() replaces a file of the same name.
 */
#include "fuzz/support/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "runtime/engine.h"

namespace fuzz {

// Kept for the whole run (never freed), so that the exit handler can still
// remove the folder.
const std::string& scratch() {
    static const std::string* dir = [] {
        auto* d = new std::string(
            (std::filesystem::temp_directory_path() / ("qm-fuzz-" + std::to_string(::getpid()))).string());
        std::filesystem::create_directories(*d);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(scratch(), ec);
        });
        return d;
    }();
    return *dir;
}

std::string put(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = scratch() + "/" + name;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a reader opens the path.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return path;
}

rt::Engine& engine() {
    static rt::Engine* e = [] {
        auto* made = new rt::Engine;
        made->files = rt::Files(scratch());
        return made;
    }();
    rt::set_engine(e);
    return *e;
}

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

}  // namespace fuzz
