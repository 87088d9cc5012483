// The two ways to run the game: in a window at its own frame rate, or
// headless as fast as it can with scripted input.
#pragma once

#include <string>

#include "app/options.h"

namespace rt {
class Engine;
}

namespace qm {

int run_headless(const Options& opt);
int run_windowed(const Options& opt);

// Shared end of a run: the quit event, the dump. Returns the exit code.
int finish_run(rt::Engine& e, const Options& opt, const std::string& ended);

}  // namespace qm
