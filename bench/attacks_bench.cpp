// Each attack of the mines, Zivad and Varero run for its whole turn: the
// cost of its heaviest frame. Reported, never failing a build; the target is
// under 2 ms on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <unistd.h>

#include "app/options.h"
#include "app/setup.h"
#include "platform/sdl/sdl_assets.h"
#include "runtime/api.h"
#include "tools/attack_turn.h"

namespace {

struct Attack {
    const char* key;
    const char* script;
};

constexpr Attack kAttacks[] = {
    {"小毛茸", "atk_fluffy"},     {"Sadshroom", "atk_sadshroom"}, {"小刺头", "atk_gary"},
    {"笔记本", "atk_notepad"},    {"街机怪", "atk_arc_ade"},      {"吹风兵", "atk_windup_soldier"},
    {"爆弹王", "atk_bbomb"},      {"丝枷特", "atk_zivad_1"},      {"丝枷特", "atk_zivad_2"},
    {"丝枷特", "atk_zivad_3"},    {"丝枷特", "atk_zivad_4"},      {"库铂", "atk_varero_0"},
    {"库铂", "atk_varero_1"},     {"库铂", "atk_varero_2"},       {"库铂", "atk_varero_3"},
    {"库铂", "atk_varero_4"},     {"库铂", "atk_varero_5"},
};

// This thread's processor time in milliseconds: a frame's cost without the
// time other processes of a busy machine take from it.
double thread_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Runs one whole turn of the attack; the heaviest frame in milliseconds.
double heaviest_frame(rt::Engine& e, const Attack& a) {
    if (!qm::start_attack_turn(e, a.key, a.script)) return -1;
    double most = 0;
    for (int f = 0; f < 600 && qm::attack_turn_runs(); ++f) {
        const double t0 = thread_ms();
        e.step();
        most = std::max(most, thread_ms() - t0);
    }
    return most;
}

void BM_AttackHeaviestFrame(benchmark::State& state) {
    const Attack& a = kAttacks[size_t(state.range(0))];
    state.SetLabel(a.script);
    double most = 0;
    for (auto _ : state) {
        rt::Engine e;
        rt::set_engine(&e);
        rt::sdl::SdlGlyphSource glyphs;
        qm::Options opt;
        opt.saveDir = "/tmp/qm_attacks_bench_" + std::to_string(::getpid());
        opt.seed = 1;
        if (qm::setup_engine(e, opt, glyphs) != 0) {
            state.SkipWithError("the game could not be set up");
            return;
        }
        most = std::max(most, heaviest_frame(e, a));
        rt::set_engine(nullptr);
    }
    state.counters["heaviest_ms"] = most;
}
BENCHMARK(BM_AttackHeaviestFrame)->DenseRange(0, int(std::size(kAttacks)) - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
