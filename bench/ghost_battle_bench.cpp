// The heaviest frames of the ghost battles: the finale's cuts and blasts,
// and the busiest hazard turn of each battle (the stars, which the killing
// route sends thickest, and the closing walls drawn in two layers).
// Reported, never failing a build; the target is under 2 ms a frame on one
// core.
#include <benchmark/benchmark.h>

#include <string>
#include <unistd.h>

#include "app/options.h"
#include "app/setup.h"
#include "battle/attack_registry.h"
#include "battle/controller.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "dialogue/obj_writer.h"
#include "platform/sdl/sdl_assets.h"
#include "runtime/api.h"
#include "shell/gamestart.h"

namespace {

struct Heaviest {
    const char* battle;
    const char* attack;
    double genocide;
};

const Heaviest kFrames[] = {
    {"斯密祈", "atk_zavovo_10", 1},       // the finale
    {"斯密祈", "atk_zavovo_3", 1},        // stars every 6 frames, three colours
    {"斯密祈", "atk_zavovo_8", 1},        // walls that narrow and wander
    {"比利特雷弗", "atk_rurazevudude_3", 0},  // stars every 17 frames
    {"比利特雷弗", "atk_rurazevudude_8", 0},  // walls that wander
};

// A monsters' turn that runs the attack alone, started again whenever it ends.
void start_turn(const Heaviest& h) {
    qm::obj_battlecontroller* c = qm::the_controller();
    c->stage = 8;
    rt::instance_destroy_all<qm::OBJ_WRITER>();
    rt::instance_destroy_all<qm::obj_heartmove>();
    rt::instance_create<qm::obj_heartmove>(320, 320);
    qm::attack_run(h.attack);
}

void BM_GhostBattleHeaviestFrame(benchmark::State& state) {
    const Heaviest& h = kFrames[state.range(0)];
    state.SetLabel(h.attack);
    rt::Engine e;
    rt::set_engine(&e);
    rt::sdl::SdlGlyphSource glyphs;
    qm::Options opt;
    opt.saveDir = "/tmp/qm_ghost_bench_" + std::to_string(::getpid());
    opt.seed = 1;
    if (qm::setup_engine(e, opt, glyphs) != 0) {
        state.SkipWithError("the game could not be set up");
        return;
    }
    qm::SCR_GAMESTART();
    qm::global.genocide = h.genocide;
    qm::global.battlename = h.battle;
    qm::global.area = 1;
    qm::global.nextroom = qm::room_circusstage;
    e.start(qm::room_battle);
    qm::global.hp = qm::the_controller()->player_hp = 1e9;
    start_turn(h);
    for (auto _ : state) {
        if (qm::the_controller()->stage != 8) start_turn(h);
        e.step();
    }
    state.counters["instances"] = double(e.allInstances().size());
    rt::set_engine(nullptr);
}
BENCHMARK(BM_GhostBattleHeaviestFrame)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
