#pragma once
// The test house prefab (scenes/prefabs/TestHouse.json) brought to life in a world, with the
// navigation markers the prefab does not carry itself: the house walkable, its furniture
// obstacles. Ground floor 20 x 15 m in x and z from 0; the upper floor at 3 m over x >= 10,
// reached by a walled stair along +x at z 12 to 13.5; doors in the corridor walls and in the
// upper floor's dividing wall.
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/scenefile/SceneFileLoader.h"
#include "platform/scenefile/SceneLibrary.h"

namespace ndtest {

inline const nd::Vec3 kSouthRoom{8, 0, 2};
inline const nd::Vec3 kUpperEastRoom{17.5f, 3, 4};
inline const nd::Vec3 kLedgeTop{2.5f, 1, 9.5f};

inline std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("ND_SOURCE_DIR")) return dir;
#ifdef ND_SOURCE_DIR
    return ND_SOURCE_DIR;
#else
    return ".";
#endif
}

inline void markSurface(nd::GameObject& o, nd::NavSurfaceKind kind) {
    if (!o.getComponent<nd::NavMeshSurface>()) o.addComponent<nd::NavMeshSurface>()->kind = kind;
}

// Null when the prefab is missing or does not load cleanly.
inline nd::GameObject* loadTestHouse(nd::World& w) {
    const nd::SceneLibrary library(sourceDir() / "scenes");
    std::vector<nd::SceneError> errors;
    nd::SceneFileLoader loader(w, library, errors);
    if (!loader.loadPrefab("TestHouse") || !errors.empty() || loader.roots().size() != 1)
        return nullptr;
    nd::GameObject* house = loader.roots().front();
    w.bringToLife(house);
    markSurface(*house, nd::NavSurfaceKind::Walkable);
    for (const char* name : {"Table", "Sofa", "Crate", "Bed", "Wardrobe"})
        if (nd::GameObject* piece = house->findChild(name))
            markSurface(*piece, nd::NavSurfaceKind::Obstacle);
    return house;
}

}  // namespace ndtest
