// Frame overhead of the core: per-frame calls and sequence resumption.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace {

struct Empty : nd::Component {
    void update() override {}
};

struct Waiter : nd::Component {
    nd::Sequence loop() {
        for (;;) co_await nd::nextFrame();
    }
};

// Cost of one frame divided by the number of enabled components with an empty update.
void BM_PerFrameCallPerComponent(benchmark::State& state) {
    nd::Engine engine;
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) engine.world().createObject("o")->addComponent<Empty>();
    engine.frame(1.0f / 60);
    for (auto _ : state) engine.world().runUpdates();
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_component"] = benchmark::Counter(
        double(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PerFrameCallPerComponent)->Arg(1000)->Arg(10000);

// Cost of resuming one waiting sequence for a frame.
void BM_ResumeSequence(benchmark::State& state) {
    nd::Engine engine;
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* w = engine.world().createObject("o")->addComponent<Waiter>();
        w->startSequence(w->loop());
    }
    for (auto _ : state) {
        ++engine.time().frameCount;
        engine.scheduler().resumeSequences();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_resume"] = benchmark::Counter(
        double(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeSequence)->Arg(100)->Arg(1000);

// A whole frame of an idle world of 5,000 objects.
void BM_IdleFrame(benchmark::State& state) {
    nd::Engine engine;
    for (int i = 0; i < 5000; ++i) engine.world().createObject("o")->addComponent<Empty>();
    for (auto _ : state) engine.frame(1.0f / 60);
}
BENCHMARK(BM_IdleFrame);

}  // namespace
