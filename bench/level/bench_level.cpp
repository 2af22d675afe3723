// Level 1 headless, every system on: the level screen from its scene files with all 25 level
// roots, the player walking up and down the hall, the neighbour chasing on the navigation mesh,
// a door swinging, the exit's sparks, the animators and the HUD. Beside the whole frame, the
// bare Bullet step and a Detour path query of the same world, so the frame's cost can be read
// as a multiple of what the libraries alone take. And the cost of loading the level screen
// (scene files, 25 level roots, the navigation mesh).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "app/GameRuntime.h"
#include "bench/levelbench/BusyLevel1.h"
#include "game_flow/GameManager.h"
#include "game_flow/ModalPanel.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr float kFrame = ndbench::kLevelFrame;
using BusyLevel = ndbench::BusyLevel1;

BusyLevel& level() {
    static BusyLevel busy;
    return busy;
}

using Clock = std::chrono::steady_clock;

// What the libraries alone cost for one frame of this world: 50/60 of a bare Bullet step (the
// fixed steps are 50 a second) and one Detour path from the neighbour to the player.
double bareFrameMicros(BusyLevel& l) {
    btDiscreteDynamicsWorld& bullet = l.rt->systems().physics.bullet();
    const nd::NavMesh& mesh = *l.rt->systems().navigation.mesh();
    nd::NavPath path;
    constexpr int n = 400;
    const auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) bullet.stepSimulation(1.0f / 50, 0);
    const auto t1 = Clock::now();
    for (int i = 0; i < n; ++i)
        benchmark::DoNotOptimize(mesh.findPath(l.enemy->transform().position(),
                                               l.player->transform().position(), path));
    const auto t2 = Clock::now();
    const double step = std::chrono::duration<double, std::micro>(t1 - t0).count() / n;
    const double query = std::chrono::duration<double, std::micro>(t2 - t1).count() / n;
    return step * 50.0 / 60.0 + query;
}

void BM_Level1BusyFrame(benchmark::State& state) {
    BusyLevel& l = level();
    const double bare = bareFrameMicros(l);
    double spent = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        l.steer();
        const auto t0 = Clock::now();
        l.engine.frame(kFrame);
        spent += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        ++frames;
        if (l.enemyNear()) {
            state.PauseTiming();
            l.sendEnemyBack();
            state.ResumeTiming();
        }
        if (nd::GameManager::instance->isOver) {
            state.SkipWithError("the level ended: the frames measured would be a stopped game");
            break;
        }
    }
    const double frame = frames ? spent / double(frames) : 0;
    state.counters["bare_us"] = bare;
    state.counters["ratio"] = bare > 0 ? frame / bare : 0;
    state.counters["playing"] = l.engine.time().timeScale;
    state.counters["caught"] = l.enemy->getComponent<nd::NeighbourAi>()->caught();
    state.counters["over"] = nd::GameManager::instance->isOver;
    state.counters["held"] = nd::ModalPanel::anyOpen();  // a panel up: nobody moves
    state.counters["objects"] = l.rt->systems().physics.bullet().getNumCollisionObjects();
}
BENCHMARK(BM_Level1BusyFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// One fixed step of the same Bullet world, without the engine's pose reads or contacts.
void BM_Level1BareBulletStep(benchmark::State& state) {
    btDiscreteDynamicsWorld& bullet = level().rt->systems().physics.bullet();
    for (auto _ : state) bullet.stepSimulation(1.0f / 50, 0);
}
BENCHMARK(BM_Level1BareBulletStep)->Unit(benchmark::kMicrosecond);

// What the libraries alone do in one frame of this world, as one measure beside the frame: five
// frames in six run a fixed step (50 steps a second at 60 frames), every frame asks for one path
// from the neighbour to the player.
void BM_Level1BareFrame(benchmark::State& state) {
    BusyLevel& l = level();
    btDiscreteDynamicsWorld& bullet = l.rt->systems().physics.bullet();
    const nd::NavMesh& mesh = *l.rt->systems().navigation.mesh();
    const nd::Vec3 from = l.enemy->transform().position(), to = l.player->transform().position();
    nd::NavPath path;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 6 != 0) bullet.stepSimulation(1.0f / 50, 0);
        benchmark::DoNotOptimize(mesh.findPath(from, to, path));
    }
}
BENCHMARK(BM_Level1BareFrame)->Unit(benchmark::kMicrosecond);

// One path on the same mesh, from the neighbour to the player.
void BM_Level1DetourPath(benchmark::State& state) {
    BusyLevel& l = level();
    const nd::NavMesh& mesh = *l.rt->systems().navigation.mesh();
    nd::NavPath path;
    const nd::Vec3 from = l.enemyStart;
    const nd::Vec3 to{11.3f, 0, 11.0f};
    for (auto _ : state) benchmark::DoNotOptimize(mesh.findPath(from, to, path));
}
BENCHMARK(BM_Level1DetourPath)->Unit(benchmark::kMicrosecond);

// The level screen from its scene files: 25 level roots, the house, the navigation mesh built.
void BM_LoadLevelScreen(benchmark::State& state) {
    auto rt = ndbench::makeLevelRuntime("nd_bench_level_load");
    rt->startGame(std::nullopt);
    for (auto _ : state) {
        rt->engine().scenes().loadNow("GamePlay");
        benchmark::DoNotOptimize(rt->systems().navigation.mesh());
    }
}
BENCHMARK(BM_LoadLevelScreen)->Unit(benchmark::kMillisecond);

}  // namespace
