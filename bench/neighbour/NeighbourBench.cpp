// The neighbour chasing the player through the neighbour's house: one frame of its own work
// (its step, which plans a path to the player every frame, and the agent's move along it),
// beside the bare Detour path query between the same two points; and the cost of opening or
// shutting a door on the navigation mesh (flags of the doorway's polygons, the agent planning
// again), by a door pair's closed panel and by a fixture door's animation, against a frame with
// nothing switched.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "neighbour_world/DoorNavBlock.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scenefile/SceneFileLoader.h"
#include "platform/scenefile/SceneLibrary.h"

namespace {

constexpr float kDt = 1.0f / 60;

// The house with the kitchen door open, the neighbour in the kitchen and the player in the hall,
// 7 to 9 m apart along a path through the kitchen doorway.
struct Chase {
    nd::Engine engine;
    nd::PhysicsWorld physics;
    nd::NavigationSystem nav;
    nd::GameObject* house = nullptr;
    nd::GameObject* enemy = nullptr;
    nd::GameObject* player = nullptr;
    nd::NeighbourAi* ai = nullptr;
    std::vector<nd::Vec3> walk;  // where the player goes, a step a frame, back and forth

    nd::GameObject* load(const char* prefab) {
        const nd::SceneLibrary library(std::filesystem::path(ND_SOURCE_DIR) / "scenes");
        std::vector<nd::SceneError> errors;
        nd::SceneFileLoader loader(engine.world(), library, errors);
        if (!loader.loadPrefab(prefab) || !errors.empty()) std::abort();
        return loader.roots().front();
    }

    Chase() {
        engine.addSystem(&physics);
        engine.addSystem(&nav);
        house = load("NeighbourHouse");
        house->findChild("Doors/KitchenClosedRoomDoor")->setActive(false);
        house->findChild("Doors/KitchenOpenRoomDoor2")->setActive(true);
        engine.world().bringToLife(house);
        player = engine.world().createObject("Player");
        player->setTag("Player");
        player->addComponent<nd::CharacterController>()->center = {0, 0.9f, 0};
        player->transform().setPosition({11.2f, 0, 3});
        enemy = load("Neighbour");
        enemy->transform().setPosition({19, 0, 6});
        engine.world().bringToLife(enemy);
        ai = enemy->getComponent<nd::NeighbourAi>();
        if (!nav.rebuild()) std::abort();
        engine.frame(kDt);
        ai->enemyState = nd::NeighbourAii::CHASE;
        ai->runSpeed = 0;  // chasing on the spot, so every frame plans the same length of path
        for (int i = 0; i <= 60; ++i) walk.push_back({11.2f, 0, 1.5f + 0.1f * float(i)});
        for (int i = 59; i > 0; --i) walk.push_back(walk[std::size_t(i)]);
    }
    void movePlayer(std::size_t frame) { player->transform().setPosition(walk[frame % walk.size()]); }
};

void BM_NeighbourChaseFrame(benchmark::State& state) {
    Chase c;
    std::size_t frame = 0;
    for (auto _ : state) {
        c.movePlayer(frame++);
        c.ai->update();
        c.nav.lateUpdate(kDt);
    }
    nd::NavPath path;
    c.nav.findPath(c.enemy->transform().position(), c.player->transform().position(), path);
    state.counters["corners"] = double(path.corners.size());
    state.counters["chasing"] = c.ai->enemyState == nd::NeighbourAii::CHASE ? 1 : 0;
}
BENCHMARK(BM_NeighbourChaseFrame)->Unit(benchmark::kMicrosecond);

void BM_BareDetourPath(benchmark::State& state) {
    Chase c;
    const nd::NavMesh& mesh = *c.nav.mesh();
    const nd::Vec3 from = c.enemy->transform().position();
    std::size_t frame = 0;
    nd::NavPath path;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.findPath(from, c.walk[frame++ % c.walk.size()], path));
        benchmark::ClobberMemory();
    }
    state.counters["corners"] = double(path.corners.size());
}
BENCHMARK(BM_BareDetourPath)->Unit(benchmark::kMicrosecond);

// Shutting and opening the kitchen door in turn: one switch an iteration, with the chasing
// agent planning again after each.
void BM_DoorSwitch(benchmark::State& state) {
    Chase c;
    nd::GameObject* door = c.house->findChild("Doors/KitchenClosedRoomDoor");
    bool shut = false;
    for (auto _ : state) {
        shut = !shut;
        door->setActive(shut);
        c.nav.syncLinks();
    }
    state.counters["blocks"] = double(c.nav.mesh()->blockCount());
}
BENCHMARK(BM_DoorSwitch)->Unit(benchmark::kMicrosecond);

// The same for a fixture door, the way the player's use key switches it: its animation
// parameter, its DoorNavBlock's frame (which switches the obstacle), then the mesh.
void BM_FixtureDoorSwitch(benchmark::State& state) {
    Chase c;
    nd::GameObject* door = c.house->findChild("Doors/LowerDoor");
    auto* anim = door->getComponent<nd::Animator>();
    auto* block = door->getComponent<nd::DoorNavBlock>();
    bool open = false;
    for (auto _ : state) {
        open = !open;
        anim->setBool("OpenDoor", open);
        block->update();
        c.nav.syncLinks();
    }
    state.counters["blocks"] = double(c.nav.mesh()->blockCount());
}
BENCHMARK(BM_FixtureDoorSwitch)->Unit(benchmark::kMicrosecond);

void BM_DoorSyncUnchanged(benchmark::State& state) {
    Chase c;
    for (auto _ : state) c.nav.syncLinks();
}
BENCHMARK(BM_DoorSyncUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
