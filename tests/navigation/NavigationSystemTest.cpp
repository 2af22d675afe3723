#include <gtest/gtest.h>

#include "ColliderBoxes.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/NavMesh.h"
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

}  // namespace
