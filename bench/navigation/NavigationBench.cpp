// Navigation in the test house: the mesh built as a scene load builds it (gathering the marked
// colliders' triangles, then Recast and Detour), and a path from the ground floor's south room
// to the upper floor's east room (through two doors, up the stair and through a third door).
#include <benchmark/benchmark.h>

#include <DetourNavMeshQuery.h>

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

// The same path asked of Detour alone on the same mesh, for the table's ratio: nearest polygons
// of both ends, the polygon corridor and its straight path.
void BM_PathAcrossBothFloorsBareDetour(benchmark::State& state) {
    House house;
    dtNavMeshQuery& query = house.nav.mesh()->query();
    dtQueryFilter filter;
    const float extents[3] = {2, 4, 2};
    const float start[3] = {ndtest::kSouthRoom.x, ndtest::kSouthRoom.y, ndtest::kSouthRoom.z};
    const float end[3] = {ndtest::kUpperEastRoom.x, ndtest::kUpperEastRoom.y, ndtest::kUpperEastRoom.z};
    dtPolyRef polys[256], straightPolys[256];
    float straight[256 * 3];
    unsigned char flags[256];
    int polyCount = 0, corners = 0;
    for (auto _ : state) {
        dtPolyRef from = 0, to = 0;
        float fromAt[3], toAt[3];
        query.findNearestPoly(start, extents, &filter, &from, fromAt);
        query.findNearestPoly(end, extents, &filter, &to, toAt);
        query.findPath(from, to, fromAt, toAt, &filter, polys, &polyCount, 256);
        query.findStraightPath(fromAt, toAt, polys, polyCount, straight, flags, straightPolys,
                               &corners, 256);
        benchmark::DoNotOptimize(corners);
        benchmark::ClobberMemory();
    }
    state.counters["corners"] = double(corners);
}
BENCHMARK(BM_PathAcrossBothFloorsBareDetour)->Unit(benchmark::kMicrosecond);

}  // namespace
