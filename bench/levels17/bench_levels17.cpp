// Levels ND_FIRST_LEVEL to ND_LAST_LEVEL headless, every system on (and once in the window, drawn
// on the software rasteriser at 960x540): each level played by the first of its walkthroughs
// (tests/scripts/levelNN_win.nds, levelNN_loss.nds, then the others by name) that marks its busy
// moment with a line "# busy:", then one frame measured again and again while the chase goes on
// (bench/levelbench/LevelBench.h); and all the levels' walkthroughs without their screenshots,
// for how many game seconds one wall second plays. One source, one program per range of levels:
// levels2_bench (2 to 6), levels7_bench (7 to 11), levels17_bench (17 to 21) and levels22_bench
// (22 to 25).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/levelbench/LevelBench.h"

namespace {

constexpr const char* kRuntime = "nd_bench_levels" ND_RANGE_NAME;
constexpr const char* kWalk = "nd_bench_levels" ND_RANGE_NAME "_walk";

// Level n's walkthroughs in the order their busy moment is looked for.
std::vector<std::string> walkthroughsOf(int n) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "level%02d_", n);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(ndbench::kScripts)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && entry.path().extension() == ".nds") files.push_back(name);
    }
    const auto rank = [&](const std::string& f) {
        return f == prefix + std::string("win.nds") ? 0 : f == prefix + std::string("loss.nds") ? 1 : 2;
    };
    std::sort(files.begin(), files.end(), [&](const std::string& a, const std::string& b) {
        return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
    });
    return files;
}

std::string busyWalkthrough(const std::vector<std::string>& files) {
    for (const std::string& f : files) {
        std::ifstream in(ndbench::kScripts / f);
        std::string line;
        while (std::getline(in, line))
            if (ndbench::isBusyLine(line)) return f;
    }
    return {};
}

// A level without a busy moment yet is reported as such, not measured somewhere else.
template <class Measure>
void registerLevel(const char* family, int n, const std::string& busy, Measure measure,
                   benchmark::TimeUnit unit) {
    char level[16];
    std::snprintf(level, sizeof level, "/Level%02d", n);
    const std::string name = std::string(family) + level;
    auto* b = benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        if (busy.empty()) {
            const std::string why =
                "no walkthrough of level " + std::to_string(n) + " marks its busy moment";
            return state.SkipWithError(why.c_str());
        }
        measure(state, busy, kRuntime);
    });
    b->Unit(unit);
    if (unit == benchmark::kMicrosecond) b->MinTime(1.0);
    else b->UseRealTime();
}

const bool registered = [] {
    std::vector<std::string> all;
    for (int n = ND_FIRST_LEVEL; n <= ND_LAST_LEVEL; ++n) {
        const std::vector<std::string> files = walkthroughsOf(n);
        all.insert(all.end(), files.begin(), files.end());
        const std::string busy = busyWalkthrough(files);
        registerLevel("BM_BusyFrame", n, busy, ndbench::busyFrame, benchmark::kMicrosecond);
        registerLevel("BM_WindowFrame", n, busy, ndbench::windowFrame, benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_Walkthroughs/Levels" ND_RANGE_NAME,
                                 [all](benchmark::State& state) {
                                     ndbench::walkthroughs(state, all, kWalk);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
    return true;
}();

}  // namespace
