/*
 * Runs the game in an SDL window: refuses the options that only the headless loop serves, checks
 * for a display, sets up the engine, then repeats input, step, render, present and pace. A quit
 * request, a false from pump, the frame limit or an exception ends the loop, and finish_run closes
 * the run as it does for the headless one.
 */
#include <iostream>

#include "app/run.h"
#include "app/setup.h"
#include "platform/sdl/sdl_assets.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_window.h"
#include "rooms/game.h"
#include "runtime/engine.h"
#include "runtime/render.h"

namespace qm {

int run_windowed(const Options& opt) {
    if (!opt.input.empty() || !opt.screenshots.empty()) {
        std::cerr << "quillmoor: --input and --screenshot need --headless\n";
        return 2;
    }
    std::string why;
    // Asked before set-up, so that a missing display is reported before any game file is loaded.
    if (!rt::sdl::sdl_display_available(&why)) {
        std::cerr << "quillmoor: no display to open the window on (" << why
                  << "); to run without one, use --headless\n";
        return 1;
    }
    rt::Engine e;
    rt::set_engine(&e);
    rt::sdl::SdlGlyphSource glyphs;
    if (int rc = setup_engine(e, opt, glyphs)) return rc;
    rt::sdl::SdlAudioDevice audio;
    // Sound is optional: if the device can't be opened, none is set and the run goes on.
    if (audio.open()) e.audio.setDevice(&audio);

    rt::sdl::SdlWindow window;
    std::string error;
    if (!window.open(e.window, error)) {
        std::cerr << "quillmoor: " << error << "\n";
        return 1;
    }
    rt::Renderer renderer(e.sprites, e.fonts);
    // Stands for both a quit request and a false from pump, which leave the loop without changing
    // it.
    std::string ended = "quit";
    try {
        e.start(kStartRoom);
        rt::Image canvas;
        while (!e.quitRequested()) {
            if (opt.frames && e.frame() >= *opt.frames) {
                ended = "frames";
                break;
            }
            // Window settings the game changed in the last step are carried over before the next
            // one runs.
            window.apply(e.window);
            if (!window.pump(e.input)) break;
            e.step();
            renderer.render(e.draw, canvas);
            window.present(canvas);
            window.pace(e.roomSpeed());
        }
    } catch (const std::exception& ex) {
        std::cerr << "quillmoor: frame " << e.frame() << ": " << ex.what() << "\n";
        ended = "error";
    }
    // Reached after an exception too. The device is declared after the engine and so destroyed
    // before it, which is why the engine lets go of the pointer here.
    e.audio.setDevice(nullptr);
    return finish_run(e, opt, ended);
}

}  // namespace qm
