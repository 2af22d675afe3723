// A frame of the proving ground with 50 thrown apples in flight, the water gun's stream on and
// the neighbour chasing the player, beside the bare physics step of the same world.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "game_flow/GameFlow.h"
#include "game_flow/Preferences.h"
#include "neighbour_world/NeighbourAi.h"
#include "neighbour_world/ProvingGround.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/KeepAlive.h"
#include "platform/core/Log.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchControls.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/services/AdService.h"
#include "platform/services/Random.h"
#include "platform/services/StoredSettings.h"

namespace {

constexpr int kApples = 50;

struct Ground {
    nd::Engine engine;
    nd::AdService ads{engine.time()};
    nd::InputSystem input;
    nd::PhysicsWorld physics;
    nd::NavigationSystem nav;
    nd::AnimationSystem animation;
    nd::SceneLibrary library{ND_SCENES_DIR};
    std::vector<nd::Rigidbody*> apples;
    nd::GameObject* player = nullptr;
    nd::GameObject* enemy = nullptr;
    float angle = 0;

    Ground() {
        nd::Log::get().setEchoToStderr(false);
        nd::StoredSettings::open({});
        nd::Random::global().seed(1);
        nd::KeepAlive::created = false;
        engine.addSystem(&input);
        engine.addSystem(&physics);
        engine.addSystem(&nav);
        engine.addSystem(&animation);
        engine.scenes().setSource(&library);
        nd::installGameFlow(engine, ads, nullptr);
        engine.scenes().loadNow("ProvingGround");
        engine.frame(1.0f / 60);
        nd::World& w = engine.world();
        player = w.find("/Player");
        enemy = w.find("/Enemy");
        auto* ground = w.find("/ProvingGround")->getComponent<nd::ProvingGround>();
        ground->SetLevel(2);  // the stream's volume is live in level 2, and misses cost nothing
        ground->Equip(1);     // the water gun
        nd::TouchControls::instance().pressButton("Fire1");
        nd::GameObject* apple = w.resolvePath("/Player/Thrown/Apple").at(0);  // inactive
        for (int i = 0; i < kApples; ++i) {
            nd::GameObject* copy = nd::instantiate(*apple, {4 + float(i % 10) * 2, 2, -4 - float(i / 10)},
                                                   {1, 0, 0, 0});
            copy->setActive(true);
            apples.push_back(copy->getComponent<nd::Rigidbody>());
        }
        for (int i = 0; i < 60; ++i) frame();
    }

    // Apples that come down are thrown up again; the player keeps 4 m ahead of the neighbour,
    // circling, so it chases without catching.
    void relaunch() {
        for (std::size_t i = 0; i < apples.size(); ++i) {
            nd::Transform& t = apples[i]->transform();
            if (t.position().y > 0.4f) continue;
            t.setPosition({4 + float(i % 10) * 2, 1.5f, -4 - float(i / 10)});
            apples[i]->setVelocity({std::sin(float(i)) * 3, 6, std::cos(float(i)) * 3});
        }
        angle += 0.01f;
        const nd::Vec3 e = enemy->transform().position();
        player->transform().setPosition({e.x + 4 * std::cos(angle), 0, e.z + 4 * std::sin(angle)});
    }
    void frame() {
        relaunch();
        engine.frame(1.0f / 60);
    }
};

void BM_ProvingGroundFrame(benchmark::State& state) {
    Ground g;
    for (auto _ : state) g.frame();
    state.counters["objects"] = double(g.engine.world().objectCount());
    // What the frame carried: the stream's particles out, and whether the neighbour was chasing.
    auto* stream = g.engine.world().find("/Player/PlayerCamera/Muzzle/Stream");
    state.counters["stream_particles"] =
        stream ? double(stream->getComponent<nd::ParticleSystem>()->particleCount()) : -1;
    state.counters["chasing"] =
        g.enemy->getComponent<nd::NeighbourAi>()->enemyState == nd::NeighbourAii::CHASE ? 1 : 0;
    nd::TouchControls::instance().reset();
}
BENCHMARK(BM_ProvingGroundFrame)->Unit(benchmark::kMicrosecond);

void BM_ProvingGroundPhysicsStep(benchmark::State& state) {
    Ground g;
    for (auto _ : state) {
        g.relaunch();
        g.physics.fixedStep(1.0f / 50);
    }
    nd::TouchControls::instance().reset();
}
BENCHMARK(BM_ProvingGroundPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
