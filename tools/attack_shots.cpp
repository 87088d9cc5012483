// qm_attack_shots BATTLE SCRIPT OUT_PREFIX FRAME... [--hold KEY FROM TO]...:
// runs one monsters' turn of SCRIPT in the battle BATTLE (seed 1) and saves
// the screen after each FRAME (frame 0 is the script's own) as
// OUT_PREFIX-FRAME.png, to look at an attack mid-turn. --hold keeps KEY (a
// name of the input script: Left, Up, Z...) held over frames FROM to TO, so
// that the soul can be steered into the attack.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/setup.h"
#include "platform/sdl/sdl_assets.h"
#include "runtime/api.h"
#include "runtime/render.h"
#include "tools/attack_turn.h"

namespace {

struct Hold {
    int key = 0, from = 0, to = 0;
};

int usage() {
    std::fprintf(stderr, "usage: qm_attack_shots BATTLE SCRIPT OUT_PREFIX FRAME... [--hold KEY FROM TO]...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) return usage();
    const std::string key = argv[1], script = argv[2], prefix = argv[3];
    std::set<int> frames;
    std::vector<Hold> holds;
    for (int i = 4; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--hold" && i + 3 < argc) {
            Hold h{rt::key_from_name(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3])};
            if (h.key < 0) return usage();
            holds.push_back(h);
            i += 3;
        } else {
            frames.insert(std::atoi(a.c_str()));
        }
    }
    rt::Engine e;
    rt::set_engine(&e);
    rt::sdl::SdlGlyphSource glyphs;
    qm::Options opt;
    opt.saveDir = "/tmp/qm_attack_shots." + std::to_string(getpid());
    opt.seed = 1;
    if (qm::setup_engine(e, opt, glyphs) != 0) return 1;
    if (!qm::start_attack_turn(e, key, script)) {
        std::fprintf(stderr, "qm_attack_shots: no battle %s\n", key.c_str());
        return 1;
    }
    rt::Renderer renderer(e.sprites, e.fonts);
    rt::Image canvas;
    const int last = frames.empty() ? 0 : *frames.rbegin();
    for (int f = 1; f <= last && qm::attack_turn_runs(); ++f) {
        for (const Hold& h : holds) {
            if (f == h.from) e.input.keyDown(h.key);
            if (f == h.to + 1) e.input.keyUp(h.key);
        }
        e.step();
        renderer.render(e.draw, canvas);
        if (!frames.count(f)) continue;
        const std::string file = prefix + "-" + std::to_string(f) + ".png";
        if (!rt::sdl::save_png(canvas, file)) std::fprintf(stderr, "qm_attack_shots: cannot write %s\n", file.c_str());
    }
    rt::set_engine(nullptr);
    return 0;
}
