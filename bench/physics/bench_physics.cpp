// A physics step of the test house filled up to about 100 static boxes, with 30 dynamic bodies,
// the character mover walking the corridor and 20 trigger volumes; and ray casts in it.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scenefile/SceneLibrary.h"

namespace {

constexpr float kDt = 1.0f / 50.0f;

struct HouseWorld {
    nd::Engine engine;
    nd::PhysicsWorld physics;
    nd::SceneLibrary library{ND_SCENES_DIR};
    nd::CharacterController* walker = nullptr;
    std::vector<nd::Rigidbody*> bodies;
    int staticBoxes = 0;
    float direction = 1;

    HouseWorld() {
        engine.addSystem(&physics);
        engine.scenes().setSource(&library);
        engine.scenes().loadNow("TestHouse");
        nd::World& w = engine.world();
        w.visit([&](nd::GameObject& o) { staticBoxes += o.getComponent<nd::BoxCollider>() ? 1 : 0; });
        // Shelves along the south room's walls bring the static boxes to about 100.
        for (int i = 0; staticBoxes < 100; ++i, ++staticBoxes)
            box("Shelf", {0.5f + float(i % 19), 0.3f + float(i / 19) * 0.7f, 0.4f},
                {0.8f, 0.1f, 0.4f});
        for (int i = 0; i < 30; ++i) {
            nd::GameObject* o = box("Crate", {12 + float(i % 6) * 0.8f, 0.2f, 9 + float(i / 6) * 0.8f},
                                    {0.4f, 0.4f, 0.4f});
            bodies.push_back(o->addComponent<nd::Rigidbody>());
        }
        for (int i = 0; i < 20; ++i)
            box("Zone", {1 + float(i), 1, 5}, {0.5f, 2, 1.6f})->getComponent<nd::BoxCollider>()->isTrigger =
                true;
        nd::GameObject* player = w.createObject("Player");
        player->transform().setPosition({2, 0.05f, 5});
        walker = player->addComponent<nd::CharacterController>();
        walker->center = {0, 0.9f, 0};
        walker->radius = 0.3f;
        for (int i = 0; i < 200; ++i) frame();  // the crates settle
    }
    nd::GameObject* box(const char* name, const nd::Vec3& at, const nd::Vec3& size) {
        nd::GameObject* o = engine.world().createObject(name);
        o->transform().setPosition(at);
        o->addComponent<nd::BoxCollider>()->size = size;
        return o;
    }
    void frame() {
        const float x = walker->transform().position().x;
        if (x > 18) direction = -1;
        if (x < 2) direction = 1;
        walker->move({direction * 3 * kDt, -0.02f, 0});
        physics.fixedStep(kDt);
    }
};

// One fixed step with the mover's move; the crates at rest (as most of a house's bodies are).
void BM_HouseStep(benchmark::State& state) {
    HouseWorld house;
    for (auto _ : state) house.frame();
    state.counters["static_boxes"] = house.staticBoxes;
}
BENCHMARK(BM_HouseStep)->Unit(benchmark::kMicrosecond);

// The same with every crate kept awake: the worst case.
void BM_HouseStepAllAwake(benchmark::State& state) {
    HouseWorld house;
    for (auto _ : state) {
        for (nd::Rigidbody* b : house.bodies) b->wakeUp();
        house.frame();
    }
}
BENCHMARK(BM_HouseStepAllAwake)->Unit(benchmark::kMicrosecond);

// One ray cast, cycling through rays across both floors.
void BM_HouseRaycast(benchmark::State& state) {
    HouseWorld house;
    std::vector<std::pair<nd::Vec3, nd::Vec3>> rays;
    for (int i = 0; i < 64; ++i) {
        const float a = float(i) * 0.41f;
        rays.push_back({{1 + float(i % 18), 1.5f + float(i % 2) * 3, 1 + float(i % 13)},
                        {std::cos(a), -0.2f, std::sin(a)}});
    }
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        const auto& [origin, dir] = rays[i++ % rays.size()];
        const auto hit = house.physics.raycast(origin, dir, 30);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_ratio"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_HouseRaycast);

}  // namespace
