// The heaviest monsters' turn we can stage: the cloud father's dust
// rising all the time, the daughter's turn with hundreds of bullets
// crossing the box, the soul in the heat-meter mode (every frame measures
// its steps against the box), the shield ring and the purple lines drawn
// by the box. Reported, never failing a build; the target is in the name.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/options.h"
#include "app/setup.h"
#include "attacks/forest/clouds.h"
#include "battle/controller.h"
#include "battle/dust.h"
#include "battle/monster_slot.h"
#include "battle/soul.h"
#include "core/globals.h"
#include "core/room_table.h"
#include "platform/sdl/sdl_assets.h"
#include "runtime/api.h"
#include "shell/gamestart.h"

namespace {

constexpr int kBullets = 400;

// Keeps `kBullets` bullets in flight across the box, in every direction.
void top_up(rt::Engine& e) {
    int missing = kBullets - rt::instance_number<qm::obj_cloud_bullet>();
    for (int i = 0; i < missing; ++i) {
        long n = e.random.irandom(3);
        double dir = double(n) * 90;
        double bx = dir == 0 ? 20 : dir == 180 ? 620 : 40 + double(e.random.irandom(560));
        double by = dir == 90 ? 400 : dir == 270 ? 240 : 250 + double(e.random.irandom(140));
        auto* b = rt::instance_create<qm::obj_cloud_bullet>(bx, by);
        b->motion_set(dir, 2 + double(e.random.irandom(4)));
        b->image_alpha = 0.5;  // passing through the soul without ending the run
    }
}

// Target: under 2 ms a frame on one core.
void BM_BattleHeaviestTurnFrame(benchmark::State& state) {
    rt::Engine e;
    rt::set_engine(&e);
    rt::sdl::SdlGlyphSource glyphs;
    qm::Options opt;
    opt.saveDir = "/tmp/qm_battle_bench_" + std::to_string(::getpid());
    opt.seed = 1;
    if (qm::setup_engine(e, opt, glyphs) != 0) {
        state.SkipWithError("the game could not be set up");
        return;
    }
    qm::SCR_GAMESTART();
    qm::global.battlename = "Cloud Family";
    qm::global.area = 1;
    qm::global.nextroom = qm::room_forest1;
    qm::global.hp = 1e9;
    e.start(qm::room_battle);
    qm::obj_monster* father = qm::monster_slot(1);
    const int fatherSprite = father->hurt_sprite;
    const double fx = father->x, fy = father->y;
    father->destroy();
    qm::the_controller()->turnStart();  // the daughter's attack alone
    qm::global.soulmode = 3;
    qm::the_controller()->alarm[0] = 0;  // a turn that does not end
    long frame = 0;
    for (auto _ : state) {
        if (frame % 20 == 0) qm::create_vaporizer(fx, fy, fatherSprite);
        top_up(e);
        e.step();
        ++frame;
    }
    state.counters["bullets"] = rt::instance_number<qm::obj_cloud_bullet>();
    state.counters["dust"] = rt::instance_number<qm::obj_whtpxlgrav>();
    state.counters["instances"] = double(e.allInstances().size());
    rt::set_engine(nullptr);
}
BENCHMARK(BM_BattleHeaviestTurnFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
