// One frame of a particle system holding about 1000 particles: without sweeps, with a trivial
// sweep, and swept through the physics world of a room of 100 boxes.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/effects/ParticleCollisionQuery.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr float kDt = 1.0f / 60;

// Fills a spout's system up to its steady state of 1000 particles, then times its frames.
void runSpout(benchmark::State& state, nd::Engine& engine, bool collides) {
    nd::GameObject* spout = engine.world().createObject("Spout");
    spout->transform().setPosition({0, 2, 0});
    auto* ps = spout->addComponent<nd::ParticleSystem>();
    ps->emissionRate = 200;
    ps->startLifetime = 5;
    ps->maxParticles = 1000;
    ps->gravityModifier = 1;
    ps->collides = collides;
    for (int i = 0; i < 300; ++i) ps->simulate(kDt);
    for (auto _ : state) ps->simulate(kDt);
    state.counters["particles"] = double(ps->particleCount());
}

void frameOfParticles(benchmark::State& state, bool collides) {
    nd::Engine engine;
    nd::ParticleCollisionQuery::Scoped floor(
        [](const nd::Vec3&, const nd::Vec3& to, float r, nd::ParticleSweepHit&) {
            return to.y - r < -100.0f;  // a floor far below: every particle is swept, none hits
        });
    runSpout(state, engine, collides);
}

void BM_ParticleFrame(benchmark::State& state) { frameOfParticles(state, false); }
void BM_ParticleFrameSwept(benchmark::State& state) { frameOfParticles(state, true); }

// A 10 x 10 grid of 1 m boxes far below the spout: every particle is swept through the
// broadphase each frame; some fall among the boxes before their lifetime ends.
void BM_ParticleFrameSweptPhysics(benchmark::State& state) {
    nd::Engine engine;
    nd::PhysicsWorld physics;
    engine.addSystem(&physics);
    for (int i = 0; i < 100; ++i) {
        nd::GameObject* o = engine.world().createObject("Box");
        o->transform().setPosition({float(i % 10) * 2 - 10, -50, float(i / 10) * 2 - 10});
        o->addComponent<nd::BoxCollider>();
    }
    runSpout(state, engine, true);
    engine.removeSystem(&physics);
}

}  // namespace

BENCHMARK(BM_ParticleFrame);
BENCHMARK(BM_ParticleFrameSwept);
BENCHMARK(BM_ParticleFrameSweptPhysics);
