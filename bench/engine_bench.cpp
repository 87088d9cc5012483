// Frame-time benchmarks of the engine and the headless runner. Reported,
// never failing a build; the targets are in the counters' names.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "runtime/api.h"

using namespace rt;

namespace {

struct obj_target : GameObject {
    RT_OBJECT(obj_target, GameObject)
};

// Moves on a circle and asks every frame whether it meets the target.
struct obj_mover : GameObject {
    RT_OBJECT(obj_mover, GameObject)
    int hits = 0;
    void onCreate() override { motion_set(double(id % 360), 2); }
    void onStep() override {
        set_direction(direction() + 3);
        if (place_meeting<obj_target>(*this, x + hspeed(), y + vspeed())) ++hits;
    }
};

void setUpEngine(Engine& e, int movers) {
    set_engine(&e);
    Sprite s;
    s.name = "spr_bullet";
    s.w = s.h = 8;
    s.xorig = s.yorig = 4;
    s.bbox_right = s.bbox_bottom = 8;
    int spr = e.sprites.add(s);
    RoomDef d;
    d.index = 0;
    d.name = "room_bench";
    e.addRoom(d);
    e.start(0);
    auto* t = e.create<obj_target>(320, 240);
    t->sprite_index = spr;
    t->image_xscale = t->image_yscale = 8;
    for (int i = 0; i < movers; ++i) {
        auto* m = e.create<obj_mover>(20 + (i * 37) % 600, 20 + (i * 53) % 440);
        m->sprite_index = spr;
        m->depth = -(i % 50);
    }
}

// Target: under 1 ms a frame on one core.
void BM_Frame1000Movers(benchmark::State& state) {
    Engine e;
    setUpEngine(e, 1000);
    for (auto _ : state) e.step();
    state.counters["draw_commands"] = double(e.draw.commands.size());
    set_engine(nullptr);
}
BENCHMARK(BM_Frame1000Movers)->Unit(benchmark::kMicrosecond);

// Target: 50,000 frames a second or more.
void BM_EmptyRoomFrame(benchmark::State& state) {
    Engine e;
    setUpEngine(e, 0);
    for (auto _ : state) e.step();
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    set_engine(nullptr);
}
BENCHMARK(BM_EmptyRoomFrame);

// The whole game from launch to the end of its first frame, and its peak
// resident memory. Targets: under 200 ms, under 100 MB.
void BM_StartupToFirstFrame(benchmark::State& state) {
    std::string dir = "/tmp/quillmoor-bench-saves-" + std::to_string(::getpid());
    std::string cmd = std::string(QM_BINARY) + " --headless --frames 1 --save-dir " + dir + " >/dev/null 2>&1";
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        int rc = std::system(cmd.c_str());
        auto t1 = std::chrono::steady_clock::now();
        if (rc != 0) state.SkipWithError("quillmoor failed to start");
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    rusage ru{};
    getrusage(RUSAGE_CHILDREN, &ru);
    state.counters["peak_rss_MB"] = double(ru.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
