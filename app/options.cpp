/*
 * Turns argv into an Options value with CLI11 and decides whether the run goes on. Most options
 * are bound straight to the output, while --frames, --seed and --screenshot pass through locals so
 * that they can be checked or left unset. The values of --room and --set are kept as text here and
 * judged when the engine is set up.
 */
#include "app/options.h"

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

namespace qm {

namespace {

// Splits at the first colon, so the file name may hold more of them: "12:a:b.png" gives frame 12
// and file "a:b.png". An empty number or file is refused, and so is a sign or a space before the
// digits. "0:x.png" gets through the digit test but fails the last one, as frames count from 1.
bool parseScreenshot(const std::string& s, Screenshot& out) {
    size_t colon = s.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= s.size()) return false;
    std::string num = s.substr(0, colon);
    for (char c : num)
        if (c < '0' || c > '9') return false;
    out.frame = std::stol(num);
    out.file = s.substr(colon + 1);
    return out.frame >= 1;
}

}  // namespace

// A variable set to an empty string counts as unset. With neither variable usable, the path starts
// at the working directory.
std::string default_save_dir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/quillmoor-green";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/quillmoor-green";
}

std::optional<int> parse_options(int argc, char** argv, Options& out) {
    CLI::App app{"Quillmoor Green: a two-chapter role-playing game.\n"
                 "Without options it opens the game's window. The other options are for tests and tools."};
    app.option_defaults()->always_capture_default(false);
    long frames = 0;
    uint64_t seed = 0;
    std::vector<std::string> shots;
    app.add_flag("--headless", out.headless, "No window or sound device; runs as fast as it can");
    auto* framesOpt = app.add_option("--frames", frames, "Stop after frame N (frame 1 is the first the game runs)")
                          ->type_name("N");
    app.add_option("--input", out.input,
                   "Scripted input, one command a line: F down|up|press KEY, F hold KEY N, "
                   "F pad BUTTON down|up, F touch X Y down|up (640 x 480); KEY is one of Z X C Enter Shift "
                   "Ctrl Escape F4 Up Down Left Right W A S D Insert Home Delete PageUp PageDown G R Space, "
                   "BUTTON one of a b x y back start dpup dpdown dpleft dpright")
        ->type_name("FILE");
    auto* seedOpt = app.add_option("--seed", seed, "Fix the random generator, every reseed included")->type_name("N");
    app.add_option("--save-dir", out.saveDir, "Folder of save, ini and settings files (default " +
                                                  default_save_dir() + ")")
        ->type_name("DIR");
    app.add_option("--room", out.room, "Start in room NAME once start-up has run")->type_name("NAME");
    // One value for each flag; a vector option would otherwise also swallow the arguments after
    // it. `--set A=1 --set B=2` gives two entries.
    app.add_option("--set", out.sets, "Set a global once start-up has run (NAME=VALUE, NAME[I]=VALUE); repeatable")
        ->allow_extra_args(false)
        ->type_name("NAME=VALUE");
    app.add_option("--dump", out.dump, "At exit, write the game's state as JSON to FILE")->type_name("FILE");
    app.add_option("--screenshot", shots, "After drawing frame N, save the screen as PNG (N:FILE); repeatable")
        ->allow_extra_args(false)
        ->type_name("N:FILE");
    app.add_option("--trace", out.trace, "Write one JSON event a line to FILE")->type_name("FILE");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so its handler has to come before the general one,
        // or --help would end as a usage error with code 2.
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "quillmoor: " << e.what() << "\n"
                  << "usage: quillmoor [--headless] [--frames N] [--input FILE] [--seed N] [--save-dir DIR] "
                     "[--room NAME] [--set NAME=VALUE]... [--dump FILE] [--screenshot N:FILE]... [--trace FILE] "
                     "(see --help)\n";
        return 2;
    }
    // count() tells a given option from an absent one: `--frames 0` becomes a limit of 0, while no
    // --frames leaves the optional empty. A seed of 0 is told from no seed in the same way.
    if (framesOpt->count()) {
        if (frames < 0) {
            std::cerr << "quillmoor: --frames takes a number of frames, 0 or more, got " << frames << "\n"
                      << "usage: quillmoor [options] (see --help)\n";
            return 2;
        }
        out.frames = frames;
    }
    if (seedOpt->count()) out.seed = seed;
    for (const std::string& s : shots) {
        Screenshot shot;
        if (!parseScreenshot(s, shot)) {
            std::cerr << "quillmoor: --screenshot takes N:FILE with N >= 1, got \"" << s << "\"\n"
                      << "usage: quillmoor [options] (see --help)\n";
            return 2;
        }
        out.screenshots.push_back(shot);
    }
    return std::nullopt;
}

}  // namespace qm
