// Reading a generated scene of 5,000 objects from text into a world: 10 levels of 50 rooms with
// 9 props each, every prop with 1 to 3 components carrying a few fields and references.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/scenefile/SceneFileLoader.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/scenefile/SceneDocument.h"

namespace bench {

// On every generated prop, so a path to a prop also resolves as a reference to its Mover.
struct Mover : nd::Component {
    float speed = 0;
    std::int32_t count = 0;
    nd::Vec3 offset{0, 0, 0};
    nd::Ref<nd::GameObject> target;
};

// Its reference is to a component, yet the scene text gives an object path like any other; Mover
// therefore has to stay on every prop.
struct Latch : nd::Component {
    float delay = 0;
    std::string label;
    nd::Ref<Mover> mover;
};

// Carried by a third of the props, and the one component here with a list of references.
struct Cluster : nd::Component {
    bool flag = false;
    nd::Color tint;
    std::vector<nd::Ref<nd::GameObject>> items;
};

}  // namespace bench

using bench::Cluster;
using bench::Latch;
using bench::Mover;

// The strings in these three blocks are the keys prop() writes into the scene text, so a field
// renamed on one side must be renamed on the other.
ND_COMPONENT(Mover) {
    r.field("speed", &Mover::speed)
        .field("count", &Mover::count)
        .field("offset", &Mover::offset)
        .field("target", &Mover::target);
}
ND_COMPONENT(Latch) {
    r.field("delay", &Latch::delay).field("label", &Latch::label).field("mover", &Latch::mover);
}
ND_COMPONENT(Cluster) {
    r.field("flag", &Cluster::flag).field("tint", &Cluster::tint).field("items", &Cluster::items);
}

namespace {

// 10 levels, 500 rooms and 4,500 props make 5,010 objects. Per room, three props have one
// component, three have two and three have three: 18, or 9,000 in all.
constexpr int kLevels = 10, kRooms = 50, kProps = 9;

// The result carries its own JSON quotes, so callers splice it in bare. The names must match those
// written by prop() and generateScene().
std::string propPath(int level, int room, int prop) {
    return "\"/Level" + std::to_string(level) + "/Room" + std::to_string(room) + "/Prop" +
           std::to_string(prop) + "\"";
}

std::string prop(int level, int room, int p) {
    // Both indices wrap, so every path names an object that exists: prop 8 points to prop 0, and
    // room 49 to room 0. Many targets stand later in the text than the prop naming them.
    const std::string next = propPath(level, room, (p + 1) % kProps);
    const std::string otherRoom = propPath(level, (room + 1) % kRooms, p);
    std::string s = "{\"name\": \"Prop" + std::to_string(p) +
                    "\", \"transform\": {\"position\": [" + std::to_string(p) +
                    ", 0, 1.5], \"rotation\": [0, 90, 0]}, \"components\": [";
    s += "{\"class\": \"Mover\", \"fields\": {\"speed\": 2.5, \"count\": " + std::to_string(p) +
         ", \"offset\": [0, 1, 0], \"target\": " + next + "}}";
    // p % 3 picks the mix: prop 3 gets a Mover alone, prop 4 adds a Latch, prop 5 adds a Latch and
    // a Cluster.
    if (p % 3 >= 1)
        s += ", {\"class\": \"Latch\", \"fields\": {\"delay\": 0.5, \"label\": \"latch\", "
             "\"mover\": " + otherRoom + "}}";
    if (p % 3 == 2)
        s += ", {\"class\": \"Cluster\", \"enabled\": false, \"fields\": {\"flag\": true, "
             "\"tint\": [1, 0.5, 0.25], \"items\": [" + next + ", " + otherRoom + ", null]}}";
    return s + "]}";
}

std::string generateScene() {
    std::string s = "{\"objects\": [";
    for (int l = 0; l < kLevels; ++l) {
        // The std::string wrapper is needed because two character pointers cannot be added; the
        // comma goes before every element but the first.
        s += std::string(l ? "," : "") + "\n{\"name\": \"Level" + std::to_string(l) +
             "\", \"tag\": \"Level\", \"children\": [";
        for (int r = 0; r < kRooms; ++r) {
            s += std::string(r ? "," : "") + "\n {\"name\": \"Room" + std::to_string(r) +
                 "\", \"children\": [";
            for (int p = 0; p < kProps; ++p) s += std::string(p ? "," : "") + prop(l, r, p);
            s += "]}";
        }
        s += "]}";
    }
    return s + "]}";
}

void BM_LoadScene5000(benchmark::State& state) {
    const std::string text = generateScene();
    const nd::SceneLibrary library;
    std::size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new engine each time, built and destroyed with the clock stopped, so the timing covers
        // the load and not the teardown.
        auto engine = std::make_unique<nd::Engine>();
        std::vector<nd::SceneError> errors;
        state.ResumeTiming();
        nd::loadSceneText("bench.json", text, engine->world(), errors, library);
        state.PauseTiming();
        if (!errors.empty()) state.SkipWithError(errors.front().text().c_str());
        objects = engine->world().objectCount();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = double(objects);
    state.counters["text_bytes"] = double(text.size());
}
BENCHMARK(BM_LoadScene5000)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
// The same text through the parser alone, to set against BM_LoadScene5000; releasing the document
// falls inside the timed loop.
void BM_ParseOnly5000(benchmark::State& state) {
    const std::string text = generateScene();
    for (auto _ : state) {
        nd::SceneError e;
        auto doc = nd::SceneDocument::parse("bench.json", text, e);
        benchmark::DoNotOptimize(doc.get());
    }
}
BENCHMARK(BM_ParseOnly5000)->Unit(benchmark::kMillisecond);
}
