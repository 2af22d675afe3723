#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/System.h"
#include "platform/core/World.h"

namespace nd {

void SceneManager::load(std::string_view name) { pending_ = name; }

void SceneManager::applyPending() {
    if (pending_.empty()) return;
    const std::string name = std::move(pending_);
    pending_.clear();
    loadNow(name);
}

bool SceneManager::loadNow(std::string_view name) {
    if (!source_ || !source_->has(name)) {
        Log::get().error("unknown scene '" + std::string(name) + "'");
        return false;
    }
    for (System* s : systems_) s->sceneUnloading();
    world_.unloadAllButKept();
    const std::vector<GameObject*> before = world_.roots();
    const bool built = source_->build(name, world_);
    ++loads_;
    // Bring the new roots to life in file order; the kept ones already are.
    std::vector<GameObject*> fresh;
    for (GameObject* root : world_.roots())
        if (std::find(before.begin(), before.end(), root) == before.end()) fresh.push_back(root);
    if (!built) {
        // Half a scene is no scene: what was read is dropped and no scene is active.
        for (GameObject* root : fresh) world_.destroyImmediate(root);
        active_.clear();
        for (System* s : systems_) s->sceneLoaded();
        return false;
    }
    active_ = name;
    world_.bringToLife(fresh);
    for (System* s : systems_) s->sceneLoaded();
    return true;
}

}  // namespace nd
