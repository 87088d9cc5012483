// The executable's entry: command line, then a windowed or headless run.
#pragma once

namespace qm {
int run_app(int argc, char** argv);
}
