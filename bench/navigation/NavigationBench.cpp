// Navigation in the test house: the mesh built as a scene load builds it (gathering the marked
// colliders' triangles, then Recast and Detour), and a path from the ground floor's south room
// to the upper floor's east room (through two doors, up the stair and through a third door).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavigationSystem.h"
#include "tests/navigation/TestHouse.h"

namespace {

struct House {
    nd::Engine engine;
    nd::NavigationSystem nav;
    House() {
        engine.addSystem(&nav);
        if (!ndtest::loadTestHouse(engine.world()) || !nav.rebuild()) std::abort();
    }
};

void BM_BuildHouseMesh(benchmark::State& state) {
    House house;
    for (auto _ : state) benchmark::DoNotOptimize(house.nav.rebuild());
    state.counters["polygons"] = double(house.nav.mesh()->polyCount());
}
BENCHMARK(BM_BuildHouseMesh)->Unit(benchmark::kMillisecond);

void BM_PathAcrossBothFloors(benchmark::State& state) {
    House house;
    const nd::NavMesh& mesh = *house.nav.mesh();
    nd::NavPath path;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.findPath(ndtest::kSouthRoom, ndtest::kUpperEastRoom, path));
        benchmark::ClobberMemory();
    }
    state.counters["corners"] = double(path.corners.size());
}
BENCHMARK(BM_PathAcrossBothFloors)->Unit(benchmark::kMicrosecond);

}  // namespace
