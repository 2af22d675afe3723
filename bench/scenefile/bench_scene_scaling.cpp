// How reading and unloading scale with size: one object with many distinct keys (each key is
// checked against the ones before it for repeats), and a scene of many root objects loaded and
// then unloaded by the next scene load.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/scenefile/SceneDocument.h"
#include "platform/scenefile/SceneLibrary.h"

namespace {

std::string manyKeys(int n) {
    std::string text = "{";
    for (int i = 0; i < n; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

std::string manyRoots(int n) {
    std::string text = "{\"objects\": [";
    for (int i = 0; i < n; ++i) text += (i ? ",{\"name\":\"o" : "{\"name\":\"o") + std::to_string(i) + "\"}";
    return text + "]}";
}

void BM_ObjectWithManyKeys(benchmark::State& state) {
    const std::string text = manyKeys(int(state.range(0)));
    for (auto _ : state) {
        nd::SceneError error;
        auto doc = nd::SceneDocument::parse("keys.json", text, error);
        benchmark::DoNotOptimize(doc);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ObjectWithManyKeys)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_ManyRootsLoadedAndUnloaded(benchmark::State& state) {
    nd::SceneLibrary library;
    library.addText("Wide", manyRoots(int(state.range(0))));
    library.addText("Empty", "{\"objects\": []}");
    nd::Engine engine;
    engine.scenes().setSource(&library);
    for (auto _ : state) {
        engine.scenes().loadNow("Wide");
        engine.scenes().loadNow("Empty");  // unloads the wide one
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ManyRootsLoadedAndUnloaded)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

}  // namespace
