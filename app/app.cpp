/*
 * Parses the command line into one Options value and hands it to the headless or the windowed run,
 * whose result becomes the exit code.
 */
#include "app/app.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/dump.h"
#include "app/options.h"
#include "app/run.h"

namespace qm {

int run_app(int argc, char** argv) {
    Options opt;
    if (auto rc = parse_options(argc, argv, opt)) return *rc;
    return opt.headless ? run_headless(opt) : run_windowed(opt);
}

}  // namespace qm
