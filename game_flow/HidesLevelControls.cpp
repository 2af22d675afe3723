/*
 * Keeps one list, shared by every instance, of the components now enabled, and has the running
 * GameManager refresh its play panel after each change to it.
 */
#include "game_flow/HidesLevelControls.h"

#include <algorithm>
#include <vector>

#include "game_flow/GameManager.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(HidesLevelControls) {}

namespace {
// The shown ones; a handle reads empty once its component is gone.
std::vector<Ref<HidesLevelControls>>& shownNow() {
    static std::vector<Ref<HidesLevelControls>> shown;
    return shown;
}

void tellTheLevel() {
    if (GameManager::instance) GameManager::instance->refreshPlayPanel();
}
}  // namespace

bool HidesLevelControls::anyShown() {
    auto& shown = shownNow();
    std::erase_if(shown, [](const Ref<HidesLevelControls>& h) { return !h; });
    return !shown.empty();
}

void HidesLevelControls::onEnable() {
    shownNow().emplace_back(this);
    tellTheLevel();
}

void HidesLevelControls::onDisable() {
    // This entry goes before the level is told, so anyShown() no longer counts it if asked during
    // that refresh.
    std::erase_if(shownNow(), [this](const Ref<HidesLevelControls>& h) {
        return !h || h.tryGet() == this;
    });
    tellTheLevel();
}

}  // namespace nd
