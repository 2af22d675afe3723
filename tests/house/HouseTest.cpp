// The neighbour's house as every level gets it: the objects the level scripts name, the
// navigation mesh over both floors, the fixtures the player's ray must reach, the first views of
// the spawn places and the triangle budget.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "neighbour_world/DoorNavBlock.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scenefile/SceneFileLoader.h"
#include "platform/scenefile/SceneLibrary.h"
#include "render/MeshBuilder.h"

namespace {

using nd::GameObject;
using nd::Vec3;

std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("ND_SOURCE_DIR")) return dir;
    return ".";
}

struct House : ::testing::Test {
    nd::Engine engine;
    nd::PhysicsWorld physics;
    nd::NavigationSystem nav;
    GameObject* house = nullptr;

    void SetUp() override {
        engine.addSystem(&physics);
        engine.addSystem(&nav);
        const nd::SceneLibrary library(sourceDir() / "scenes");
        std::vector<nd::SceneError> errors;
        nd::SceneFileLoader loader(engine.world(), library, errors);
        ASSERT_TRUE(loader.loadPrefab("NeighbourHouse"));
        ASSERT_TRUE(errors.empty()) << errors.front().text();
        ASSERT_EQ(loader.roots().size(), 1u);
        house = loader.roots().front();
        engine.world().bringToLife(house);
        ASSERT_TRUE(nav.rebuild());
    }

    GameObject& at(const char* path) {
        GameObject* o = house->findChild(path);
        EXPECT_NE(o, nullptr) << path;
        static GameObject* none = nullptr;
        return o ? *o : *none;
    }
    Vec3 place(const char* name) {
        return house->findChild(std::string("Places/") + name)->transform().position();
    }
    // As the player's use key does: the door's own animation parameter, then a frame.
    void openFixtureDoor(const char* path) {
        nd::Animator* anim = at(path).getComponent<nd::Animator>();
        ASSERT_NE(anim, nullptr) << path;
        anim->setBool("OpenDoor", true);
        engine.frame(1.0f / 60);
    }
};

// Every object a level script or a shared hook refers to by name, spelled as the game spells it.
const char* const kNamedByLevels[] = {"ClosedMainDoor",
                                      "OpenMainDoor",
                                      "MainDoor",
                                      "GotoFealFearPointEnemy",
                                      "EnemyNewDestination",
                                      "ClosedUpperMostRightRoomDoor",
                                      "OpenUpperMostRightRoomDoor",
                                      "ClosedUpperRoomMostRight",
                                      "OpenUpperRoomMostRight",
                                      "ClosedUpperRoomWithStairs",
                                      "OpenUpperRoomWithStairs",
                                      "UpperRoomDoor",
                                      "UpperRoomDoorWithStairs",
                                      "ClosedUpperRoomRight",
                                      "OpenUpperRoomRight",
                                      "ClosedUpperRoomRightDoor",
                                      "ClosedUpperLeftRoom",
                                      "ClosedLowerRoomDoor",
                                      "ClosedLeftUpperRoomDoor",
                                      "ClosedUpperRightRoomDoor",
                                      "ClosedDoorWithStairs",
                                      "OpenDoorWithStairs",
                                      "KitchenClosedRoomDoor",
                                      "KitchenOpenRoomDoor2",
                                      "StoreRoomDoor",
                                      "StoreRoomInterior",
                                      "LowerDoor",
                                      "lockDoor",
                                      "panel",
                                      "panelParticle",
                                      "TVSound",
                                      "Locker",
                                      "LockOpenningObject",
                                      "DoorLock",
                                      "Computer",
                                      "Fridge",
                                      "FridgeDoor",
                                      "DirectionalLight",
                                      "ExitArea",
                                      "HouseEntrance"};

TEST_F(House, EveryNameTheLevelsUseIsThereExactlyOnce) {
    std::map<std::string, int> count;
    engine.world().visit([&](GameObject& o) { ++count[o.name()]; });
    for (const char* name : kNamedByLevels) EXPECT_EQ(count[name], 1) << name;
    for (int i = 1; i <= 25; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Spawn%02d", i);
        EXPECT_EQ(count[name], 1) << name;
    }
}

TEST_F(House, DoorPairsStartClosed) {
    for (const char* closed : {"ClosedMainDoor", "ClosedUpperRoomRight",
                               "ClosedUpperMostRightRoomDoor", "ClosedDoorWithStairs"})
        EXPECT_TRUE(at((std::string("Doors/") + closed).c_str()).activeSelf()) << closed;
    for (const char* open : {"OpenMainDoor", "OpenUpperRoomRight", "OpenUpperMostRightRoomDoor",
                             "OpenDoorWithStairs", "MainDoor"})
        EXPECT_FALSE(at((std::string("Doors/") + open).c_str()).activeSelf()) << open;
    // But the kitchen's: the neighbour starts in his kitchen, and with the fixture doors shut its
    // door to the hall is his only way out.
    EXPECT_FALSE(at("Doors/KitchenClosedRoomDoor").activeSelf());
    EXPECT_TRUE(at("Doors/KitchenOpenRoomDoor2").activeSelf());
}

struct Room {
    const char* name;
    Vec3 point;
};
const Room kRooms[] = {
    {"hall", {11.2f, 0, 2}},
    {"living room", {5, 0, 6}},
    {"bathroom", {2.5f, 0, 12}},
    {"store room", {7.5f, 0, 12.5f}},
    {"kitchen", {17, 0, 7.5f}},
    {"lower room", {19, 0, 12.5f}},
    {"back garden", {12, 0, 20}},
    {"front gate", {12, 0, -13}},
    {"landing", {11.2f, 3, 5}},
    {"landing north", {12, 3, 14}},
    {"upper left room", {5, 3, 3}},
    {"children's room", {5, 3, 12}},
    {"upper right room", {16.5f, 3, 6}},
    {"upper-most right room", {21.5f, 3, 3}},
    {"upper east corridor", {20, 3, 10.5f}},
    {"upper room with stairs", {16, 3, 13}},
    {"upper back room", {21, 3, 13}},
};

// The neighbour walks the mesh: with every door open, every room of both floors and both
// gardens from the entrance.
TEST_F(House, EveryRoomIsReachableFromTheEntrance) {
    for (GameObject* door : at("Doors").children())
        if (door->getComponent<nd::NavMeshObstacle>()) door->setActive(false);
    const Vec3 entrance = place("HouseEntrance");
    for (const Room& room : kRooms) {
        nd::NavPath path;
        EXPECT_TRUE(nav.findPath(entrance, room.point, path)) << room.name;
        if (!path.corners.empty()) {
            EXPECT_LT(glm::distance(path.corners.back(), room.point), 0.5f) << room.name;
        }
    }
}

// A closed door shuts its doorway to the neighbour and the open one lets it through: as the
// house starts, the upper right room is shut on all sides; its landing door pair swapped opens
// it, by the landing.
TEST_F(House, DoorPairsShutAndOpenTheirDoorwaysForTheNeighbour) {
    const Vec3 landing{11.2f, 3, 2.6f}, bedroom{16.5f, 3, 6};
    nd::NavPath path;
    EXPECT_FALSE(nav.findPath(landing, bedroom, path));
    at("Doors/ClosedUpperRoomRight").setActive(false);
    at("Doors/OpenUpperRoomRight").setActive(true);
    ASSERT_TRUE(nav.findPath(landing, bedroom, path));
    EXPECT_LT(path.length(), 8.0f);
    // The main door shut: the hall is cut off while the back door is shut too, and reached
    // round by the back garden once the back door is opened.
    const Vec3 entrance = place("HouseEntrance"), hall{11.2f, 0, 2};
    EXPECT_FALSE(nav.findPath(entrance, hall, path));
    openFixtureDoor("Doors/lockDoor");
    ASSERT_TRUE(nav.findPath(entrance, hall, path));
    EXPECT_GT(path.length(), 20.0f);
    at("Doors/ClosedMainDoor").setActive(false);
    ASSERT_TRUE(nav.findPath(entrance, hall, path));
    EXPECT_LT(path.length(), 5.0f);
}

// The neighbour is moved by his agent on a kinematic body, so a door's collider alone never
// stops him: every door that stands in its doorway must also shut it on the mesh (the open
// panels of the pairs stand flat against the wall), and one opened by its own animation must
// lift that again when it opens.
TEST_F(House, EveryDoorInADoorwayShutsItOnTheMesh) {
    for (const GameObject* door : at("Doors").children()) {
        if (!door->getComponent<nd::BoxCollider>()) continue;
        const bool openPanel = door->name().find("Open") != std::string::npos;
        EXPECT_EQ(door->getComponent<nd::NavMeshObstacle>() != nullptr, !openPanel) << door->name();
        if (door->getComponent<nd::Animator>()) {
            EXPECT_NE(door->getComponent<nd::DoorNavBlock>(), nullptr) << door->name();
        }
    }
}

// A fixture door shuts its doorway to the neighbour until it is opened. Each is opened in turn,
// so a doorway may already be reached the long way round by the time its own door is tried
// (the back door, round through the kitchen once the lower door is open).
TEST_F(House, FixtureDoorsShutTheirDoorwaysUntilOpened) {
    struct Case {
        const char* door;
        Vec3 a, b;  // either side of its doorway, 0.8 m from the wall
    };
    const Case cases[] = {
        {"LivingRoomDoor", {9.2f, 0, 3.6f}, {10.8f, 0, 3.6f}},
        {"BathroomDoor", {2.6f, 0, 8.2f}, {2.6f, 0, 9.8f}},
        {"StoreRoomDoor", {9.2f, 0, 12.6f}, {10.8f, 0, 12.6f}},
        {"LowerDoor", {19.6f, 0, 8.7f}, {19.6f, 0, 10.3f}},
        {"lockDoor", {11.2f, 0, 15.2f}, {11.2f, 0, 16.8f}},
        {"UpperRoomSimpleDoor", {13.2f, 3, 10.5f}, {14.8f, 3, 10.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.door);
        Vec3 onMesh;
        ASSERT_TRUE(nav.samplePosition(c.a, 0.1f, onMesh));
        ASSERT_TRUE(nav.samplePosition(c.b, 0.1f, onMesh));
        nd::NavPath path;
        if (nav.findPath(c.a, c.b, path)) {
            EXPECT_GT(path.length(), 10.0f);
        }
        openFixtureDoor((std::string("Doors/") + c.door).c_str());
        ASSERT_TRUE(nav.findPath(c.a, c.b, path));
        EXPECT_LT(path.length(), 2.5f);
    }
}

// Every first view faces into a room: from each spawn place the player stands on the mesh and
// sees at least 2.5 m ahead at eye height.
TEST_F(House, SpawnPlacesStandOnTheMeshAndLookIntoARoom) {
    for (int i = 1; i <= 25; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Spawn%02d", i);
        const GameObject* spawn = house->findChild(std::string("Places/") + name);
        ASSERT_NE(spawn, nullptr) << name;
        const Vec3 feet = spawn->transform().position();
        Vec3 onMesh;
        EXPECT_TRUE(nav.samplePosition(feet, 0.3f, onMesh)) << name;
        const Vec3 eye = feet + Vec3(0, 1.6f, 0);
        const auto hit = physics.raycast(eye, spawn->transform().forward(), 2.5f);
        EXPECT_FALSE(hit) << name << " looks at " << (hit ? hit->object->name() : "") << " "
                          << (hit ? hit->distance : 0) << " m away";
    }
}

// The player's ray reaches every tagged fixture from a place on the floor in front of it: at
// eye height from a point on the mesh, the first solid the ray meets is the fixture itself.
TEST_F(House, EveryTaggedFixtureCanBeAimedAt) {
    const std::vector<std::string> tags = {
        "SimpleDoor", "StoreRoomDoor", "LowerDoor", "DoorWithKey", "Drawl", "Switch", "FireAlaram"};
    std::map<std::string, int> perTag;
    std::vector<const GameObject*> fixtures;
    engine.world().visit([&](GameObject& o) {
        for (const std::string& tag : tags)
            if (o.tag() == tag) {
                fixtures.push_back(&o);
                ++perTag[tag];
            }
    });
    for (const std::string& tag : tags) EXPECT_GT(perTag[tag], 0) << tag;
    for (const GameObject* fixture : fixtures) {
        const auto* box = fixture->getComponent<nd::BoxCollider>();
        ASSERT_NE(box, nullptr) << fixture->name();
        EXPECT_FALSE(box->isTrigger) << fixture->name();
        const Vec3 centre = Vec3(fixture->transform().localToWorld() * glm::vec4(box->center, 1));
        const float floorY = centre.y > 2.9f ? 3.0f : 0.0f;
        bool aimed = false;
        for (int k = 0; k < 16 && !aimed; ++k) {
            const float a = 6.2831853f * float(k) / 16;
            for (float d : {1.0f, 1.4f, 1.8f}) {
                const Vec3 foot{centre.x + d * std::cos(a), floorY, centre.z + d * std::sin(a)};
                Vec3 onMesh;
                if (!nav.samplePosition(foot, 0.1f, onMesh) || std::abs(onMesh.y - floorY) > 0.1f)
                    continue;
                const Vec3 eye = onMesh + Vec3(0, 1.6f, 0);
                const auto hit = physics.raycast(eye, centre - eye, 4.0f);
                if (hit && hit->object == fixture) {
                    aimed = true;
                    break;
                }
            }
        }
        EXPECT_TRUE(aimed) << fixture->name() << " (" << fixture->tag() << ")";
    }
}

// Nothing of the house sounds as it is built: its doors, the fire alarm and the television are
// heard when something moves, rings or switches them on.
TEST_F(House, NoSoundPlaysAsTheHouseIsBuilt) {
    int sources = 0;
    engine.world().visit([&](GameObject& o) {
        for (const auto* sound : o.getComponents<nd::AudioSource>()) {
            ++sources;
            EXPECT_FALSE(sound->playOnAwake) << o.path();
        }
    });
    EXPECT_GT(sources, 0);
}

// The house's share of what the software rasteriser draws each frame.
TEST_F(House, StaysWithinItsTriangleBudget) {
    constexpr std::size_t kBudget = 40000;
    nd::MeshStream stream;
    nd::MeshBuilder builder(stream);
    engine.world().visit([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto* part : o.getComponents<nd::MeshRenderer>())
            builder.add(*part, part->transform().localToWorld());
    });
    const std::size_t triangles = stream.indices.size() / 3;
    RecordProperty("triangles", int(triangles));
    std::printf("the house draws %zu triangles (budget %zu)\n", triangles, kBudget);
    EXPECT_LE(triangles, kBudget);
}

}  // namespace
