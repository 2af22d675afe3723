/*
 * Loads the Player prefab into a world, places it, and only then brings it to life, so that it
 * starts where it should stand. Loader errors are logged even when the prefab could be built.
 */
#include "app/ScenePlayer.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/scenefile/SceneError.h"
#include "platform/scenefile/SceneFileLoader.h"
#include "platform/scenefile/SceneLibrary.h"

namespace nd {
namespace {

constexpr float kEyeHeight = 1.6f;

}  // namespace

GameObject* addScenePlayer(World& world, const SceneLibrary& library) {
    std::vector<SceneError> errors;
    SceneFileLoader loader(world, library, errors);
    const bool built = loader.loadPrefab("Player");
    for (const SceneError& e : errors) Log::get().error(e.text());
    if (!built || loader.roots().empty()) return nullptr;
    GameObject* player = loader.roots().front();
    // Where the scene says, or below the eye of the camera it shows.
    const Camera* view = Camera::active(world);
    if (const GameObject* spawn = world.find("PlayerStart")) {
        player->transform().setPosition(spawn->transform().position());
        player->transform().setEulerAngles({0, spawn->transform().eulerAngles().y, 0});
    } else if (view) {
        // The player's origin goes 1.6 below the camera: an eye at height 2.6 puts it at 1.0. Only
        // the turn about the vertical axis is copied, so a camera looking down does not tip the
        // body.
        player->transform().setPosition(view->transform().position() - Vec3(0, kEyeHeight, 0));
        player->transform().setEulerAngles({0, view->transform().eulerAngles().y, 0});
    }
    world.bringToLife(loader.roots());
    return player;
}

}  // namespace nd
