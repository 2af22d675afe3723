#include <gtest/gtest.h>

#include "ColliderBoxes.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/Rigidbody.h"

namespace {

using nd::GameObject;
using nd::Vec3;

using ndtest::colliderBox;

// A floor marked walkable with a table marked as an obstacle; a crate carried by a rigid body,
// a box outside every marker and a switched-off box all lie on the floor and must not count.
struct Room : nd::SceneSource {
    bool has(std::string_view name) const override { return name == "Room"; }
    bool build(std::string_view, nd::World& w) override {
        GameObject* root = w.createObject("Room", nullptr, false);
        GameObject* house = w.createObject("House", root);
        house->addComponent<nd::NavMeshSurface>();
        colliderBox(w, house, "Floor", {-6, -0.2f, -6}, {6, 0, 6});
        GameObject* table = colliderBox(w, house, "Table", {-1, 0, -1}, {1, 0.8f, 1});
        table->addComponent<nd::NavMeshSurface>()->kind = nd::NavSurfaceKind::Obstacle;
        GameObject* crate = colliderBox(w, house, "Crate", {2.5f, 0, 2.5f}, {3.5f, 1, 3.5f});
        crate->addComponent<nd::Rigidbody>();
        colliderBox(w, root, "Loose", {-3.5f, 0, -3.5f}, {-2.5f, 1, -2.5f});
        colliderBox(w, house, "Off", {-3.5f, 0, 2.5f}, {-2.5f, 1, 3.5f})->setActive(false);
        return true;
    }
};

TEST(NavigationSystem, SceneLoadBuildsTheMeshFromMarkedStaticGeometryOnly) {
    nd::Engine engine;
    nd::NavigationSystem nav;
    engine.addSystem(&nav);
    Room room;
    engine.scenes().setSource(&room);
    ASSERT_TRUE(engine.scenes().loadNow("Room"));
    ASSERT_TRUE(nav.mesh());

    struct Case {
        const char* what;
        Vec3 point;
        bool walkable;
    };
    const Case cases[] = {
        {"open floor", {-4, 0, 0}, true},
        {"table top", {0, 0.8f, 0}, false},
        {"floor under the table", {0, 0, 0}, false},
        {"floor under the crate", {3, 0, 3}, true},
        {"crate top", {3, 1, 3}, false},
        {"floor under the unmarked box", {-3, 0, -3}, true},
        {"floor under the switched-off box", {-3, 0, 3}, true},
    };
    for (const Case& c : cases) {
        Vec3 onMesh;
        EXPECT_EQ(nav.samplePosition(c.point, 0.3f, onMesh), c.walkable) << c.what;
    }

    // Unloading drops the mesh with the scene.
    nav.sceneUnloading();
    EXPECT_FALSE(nav.mesh());
}

// Two rooms split at x 0 by a wall with a doorway at z -0.6..0.6; the closed door leaf in it
// carries an obstacle (beside a hidden one), and a second doorway at z 2..3.2 is closed by an obstacle turned 30
// degrees whose object is switched off.
struct Doorway : nd::SceneSource {
    GameObject* leaf = nullptr;
    GameObject* turned = nullptr;
    bool has(std::string_view name) const override { return name == "Doorway"; }
    bool build(std::string_view, nd::World& w) override {
        GameObject* house = w.createObject("House", nullptr, false);
        house->addComponent<nd::NavMeshSurface>();
        colliderBox(w, house, "Floor", {-6, -0.2f, -4}, {6, 0, 4});
        colliderBox(w, house, "WallA", {-0.1f, 0, -4}, {0.1f, 2.5f, -0.6f});
        colliderBox(w, house, "WallB", {-0.1f, 0, 0.6f}, {0.1f, 2.5f, 2});
        colliderBox(w, house, "WallC", {-0.1f, 0, 3.2f}, {0.1f, 2.5f, 4});
        leaf = colliderBox(w, house, "ClosedDoor", {-0.05f, 0, -0.6f}, {0.05f, 2.1f, 0.6f});
        leaf->addComponent<nd::NavMeshObstacle>()->size = {0.8f, 2.1f, 1.2f};
        // A second, hidden door object in the same doorway: the doorway is shut while either is.
        GameObject* spare =
            colliderBox(w, house, "SpareDoor", {-0.05f, 0, -0.6f}, {0.05f, 2.1f, 0.6f});
        spare->addComponent<nd::NavMeshObstacle>()->size = {0.8f, 2.1f, 1.2f};
        spare->setActive(false);
        turned = w.createObject("SecondDoor", house, false);
        turned->transform().setPosition({0, 1, 2.6f});
        turned->transform().setEulerAngles({0, 30, 0});
        turned->addComponent<nd::NavMeshObstacle>()->size = {1.6f, 2, 1.6f};
        turned->setActive(false);
        return true;
    }
};

// The closed door shuts the doorway to paths and agents, the open one lets them through, and
// switching takes no rebuild: the mesh stays the same object.
TEST(NavigationSystem, AnObstacleShutsItsDoorwayWhileActive) {
    nd::Engine engine;
    nd::NavigationSystem nav;
    engine.addSystem(&nav);
    Doorway scene;
    engine.scenes().setSource(&scene);
    ASSERT_TRUE(engine.scenes().loadNow("Doorway"));
    const nd::NavMesh* mesh = nav.mesh();
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->blockCount(), 3u);
    for (std::size_t b = 0; b < 3; ++b) EXPECT_GT(mesh->blockPolyCount(b), 0u) << b;

    const Vec3 west(-3, 0, -2), east(3, 0, -2);
    const auto through = [&](const Vec3& door) {
        nd::NavPath path;
        if (!nav.findPath(west, east, path)) return false;
        for (const Vec3& c : path.corners)
            if (std::abs(c.x) < 0.6f) return std::abs(c.z - door.z) < 1.0f;
        return false;
    };
    EXPECT_TRUE(through({0, 0, 2.6f}));  // the first door closed, the second open
    scene.turned->setActive(true);
    nd::NavPath path;
    EXPECT_FALSE(nav.findPath(west, east, path));
    EXPECT_EQ(path.status, nd::NavPathStatus::Partial);
    scene.leaf->setActive(false);
    EXPECT_TRUE(through({0, 0, 0}));
    EXPECT_EQ(nav.mesh(), mesh);

    // An agent on its way stops at the closed door and goes on when it opens.
    scene.leaf->setActive(true);
    GameObject* walker = engine.world().createObject("Walker");
    walker->transform().setPosition(west);
    auto* agent = walker->addComponent<nd::NavMeshAgent>();
    agent->speed = 3;
    agent->setDestination(east);
    for (int i = 0; i < 300; ++i) engine.frame(1.0f / 60);
    EXPECT_LT(walker->transform().position().x, 0);
    scene.leaf->setActive(false);
    for (int i = 0; i < 300; ++i) engine.frame(1.0f / 60);
    EXPECT_NEAR(walker->transform().position().x, east.x, 0.1f);
}

}  // namespace
