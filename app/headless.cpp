/*
 * Runs the game without a window: reads the whole input script, sets up the engine, then loops
 * over input, step and, when a picture is needed, render. The frame limit, a quit request or an
 * exception ends the loop and picks the word passed to finish_run, which closes the trace, writes
 * the dump and gives the exit code.
 */
#include <iostream>
#include <variant>

#include "app/dump.h"
#include "app/run.h"
#include "app/setup.h"
#include "platform/headless/input_script.h"
#include "platform/sdl/sdl_assets.h"
#include "rooms/game.h"
#include "runtime/engine.h"
#include "runtime/files.h"
#include "runtime/render.h"

namespace qm {

namespace {

// True when the frame draws into a surface or draws one, the cases in which a skipped render could
// lose pixels that a later screenshot needs.
bool usesSurfaces(const rt::DrawList& list) {
    for (const rt::DrawCommand& c : list.commands)
        if (std::holds_alternative<rt::SurfaceTarget>(c.op) || std::holds_alternative<rt::DrawSurface>(c.op))
            return true;
    return false;
}

}  // namespace

// The quit event has to go out before the trace closes. A failed dump gives 1 even after a normal
// end; "frames" and "quit" otherwise give 0.
int finish_run(rt::Engine& e, const Options& opt, const std::string& ended) {
    if (ended == "quit") e.trace.emit("quit");
    e.trace.close();
    if (!opt.dump.empty() && !write_dump(e, opt.dump, ended)) {
        std::cerr << "quillmoor: cannot write the dump file " << opt.dump << "\n";
        return 1;
    }
    return ended == "error" ? 1 : 0;
}

int run_headless(const Options& opt) {
    std::optional<rt::headless::InputScript> script;
    if (!opt.input.empty()) {
        // A folder or a FIFO given as the script is refused, never read as
        // an empty script or waited on.
        std::string error;
        auto text = rt::read_regular_file(opt.input, error);
        if (!text) {
            std::cerr << "quillmoor: the input script " << opt.input << ": " << error << "\n";
            return 2;
        }
        script = rt::headless::InputScript::parse(*text, opt.input, error);
        if (!script) {
            std::cerr << error << "\n";
            return 2;
        }
    }

    rt::Engine e;
    rt::set_engine(&e);
    rt::sdl::SdlGlyphSource glyphs;
    if (int rc = setup_engine(e, opt, glyphs)) return rc;

    rt::Renderer renderer(e.sprites, e.fonts);
    rt::Image canvas;
    std::string ended = "frames";
    try {
        e.start(kStartRoom);
        // With --frames 0 the test fails at once, so the start room is started but no step runs.
        // Without --frames only a quit or an exception ends the loop.
        while (!opt.frames || e.frame() < *opt.frames) {
            // The script is asked for the frame about to run: input for frame 5 is applied while
            // frame() is still 4.
            if (script) script->apply(e.frame() + 1, e.input);
            e.step();
            bool shot = false;
            for (const Screenshot& s : opt.screenshots) shot = shot || s.frame == e.frame();
            // Surfaces keep their pixels between frames, so frames that draw
            // into them are rendered whenever screenshots are asked for.
            if (shot || (!opt.screenshots.empty() && usesSurfaces(e.draw))) renderer.render(e.draw, canvas);
            // Several files asked for at the same frame share one render. A failed save is only
            // reported; the run and its exit code go on as before.
            for (const Screenshot& s : opt.screenshots)
                if (s.frame == e.frame() && !rt::sdl::save_png(canvas, s.file))
                    std::cerr << "quillmoor: cannot write the screenshot " << s.file << "\n";
            if (e.quitRequested()) {
                ended = "quit";
                break;
            }
        }
    } catch (const std::exception& ex) {
        std::cerr << "quillmoor: frame " << e.frame() << ": " << ex.what() << "\n";
        ended = "error";
    }
    return finish_run(e, opt, ended);
}

}  // namespace qm
