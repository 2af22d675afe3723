// Cost of one settings commit with its flushes to disk, as the game pays it when the player
// leaves the options screen. Runs on whatever file system holds the temp directory.
#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/StoredSettings.h"

namespace {

void commitTwentyKeys(benchmark::State& state) {
    std::string pattern = std::filesystem::temp_directory_path() / "nd-bench-settings-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("cannot create a temp directory");
        return;
    }
    const std::filesystem::path dir = pattern;
    nd::StoredSettings settings(dir / "settings.txt");
    for (int i = 0; i < 20; ++i) settings.setInt("options.key." + std::to_string(i), i * 1000);

    std::vector<double> micros;
    int round = 0;
    for (auto _ : state) {
        settings.setInt("options.key.0", ++round);
        const auto start = std::chrono::steady_clock::now();
        const bool ok = settings.commit();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        if (!ok) {
            state.SkipWithError("commit failed");
            break;
        }
    }
    if (!micros.empty()) {
        std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
        state.counters["median_us"] = micros[micros.size() / 2];
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(commitTwentyKeys)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
