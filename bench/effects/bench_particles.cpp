// One frame of a particle system holding about 1000 particles, with and without sweeps.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/effects/ParticleCollisionQuery.h"
#include "platform/effects/ParticleSystem.h"

namespace {

constexpr float kDt = 1.0f / 60;

void frameOfParticles(benchmark::State& state, bool collides) {
    nd::Engine engine;
    nd::ParticleCollisionQuery::Scoped floor(
        [](const nd::Vec3&, const nd::Vec3& to, float r, nd::ParticleSweepHit&) {
            return to.y - r < -100.0f;  // a floor far below: every particle is swept, none hits
        });
    nd::GameObject* spout = engine.world().createObject("Spout");
    auto* ps = spout->addComponent<nd::ParticleSystem>();
    ps->emissionRate = 200;
    ps->startLifetime = 5;
    ps->maxParticles = 1000;
    ps->gravityModifier = 1;
    ps->collides = collides;
    for (int i = 0; i < 300; ++i) ps->simulate(kDt);  // fill up to a steady state
    for (auto _ : state) ps->simulate(kDt);
    state.counters["particles"] = double(ps->particleCount());
}

void BM_ParticleFrame(benchmark::State& state) { frameOfParticles(state, false); }
void BM_ParticleFrameSwept(benchmark::State& state) { frameOfParticles(state, true); }

}  // namespace

BENCHMARK(BM_ParticleFrame);
BENCHMARK(BM_ParticleFrameSwept);
