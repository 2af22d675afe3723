// Levels 12 to 16 headless, every system on (and once in the window, drawn on the software
// rasteriser at 960x540): each level played by its own walkthrough up to the line marked
// "# busy:", then one frame measured again and again while the chase goes on
// (bench/levelbench/LevelBench.h); and the level's walkthroughs without their screenshots, for
// how many game seconds one wall second plays.
#include "bench/levelbench/LevelBench.h"

namespace {

constexpr const char* kRuntime = "nd_bench_levels12";
constexpr const char* kWalk = "nd_bench_levels12_walk";

void BM_BusyFrame(benchmark::State& state, const char* walkthrough) {
    ndbench::busyFrame(state, walkthrough, kRuntime);
}
void BM_WindowFrame(benchmark::State& state, const char* walkthrough) {
    ndbench::windowFrame(state, walkthrough, kRuntime);
}

BENCHMARK_CAPTURE(BM_BusyFrame, Level12, "level12_loss.nds")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_BusyFrame, Level13, "level13_win.nds")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_BusyFrame, Level14, "level14_loss.nds")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_BusyFrame, Level15, "level15_win.nds")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_BusyFrame, Level16, "level16_loss.nds")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_WindowFrame, Level12, "level12_loss.nds")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, Level13, "level13_win.nds")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, Level14, "level14_loss.nds")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, Level15, "level15_win.nds")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, Level16, "level16_loss.nds")->Unit(benchmark::kMillisecond)->UseRealTime();

// Every walkthrough of the levels, screenshots left out, played once per iteration.
void BM_Walkthroughs(benchmark::State& state) {
    ndbench::walkthroughs(state,
                          {"level12_win.nds", "level12_loss.nds", "level13_win.nds",
                           "level13_loss.nds", "level13_loss_miss.nds", "level14_win.nds",
                           "level14_loss.nds", "level15_win.nds", "level15_loss.nds",
                           "level16_win.nds", "level16_loss.nds"},
                          kWalk);
}
BENCHMARK(BM_Walkthroughs)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
