/*
 * Opens the current level's hint page behind a panel that hides itself at start. The current level
 * picks one entry of Hints, and that list is used both to show page 0 and to swap it for page 1.
 * Once start has run, each later enabling of the panel makes HintsManager hide its pictures.
 */
#include "front_end/HintPanelManager.h"

#include "front_end/HintsManager.h"
#include "game_flow/LevelScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"

namespace nd {

void HintPanelManager::LevelsHint::reflect(RecordBuilder<LevelsHint>& r) {
    r.field("LevelHint", &LevelsHint::LevelHint);
}

ND_COMPONENT(HintPanelManager) {
    r.field("firstTime", &HintPanelManager::firstTime).field("Hints", &HintPanelManager::Hints);
}

namespace {

std::vector<Ref<GameObject>>* pagesOf(std::vector<HintPanelManager::LevelsHint>& hints) {
    const int level = currentLevel();
    if (level < 1 || level > int(hints.size())) return nullptr;
    return &hints[std::size_t(level - 1)].LevelHint;
}

}  // namespace

void HintPanelManager::start() {
    Instance = this;
    if (auto* pages = pagesOf(Hints); pages && !pages->empty())
        World::guarded(&gameObject(), this, "start", [&] { (*pages)[0]->setActive(true); });
    // The panel goes inactive before firstTime turns true, so onEnable passes over the showing
    // that led to start; despite its name, true means that showing is over.
    gameObject().setActive(false);
    firstTime = true;
}

void HintPanelManager::onEnable() {
    if (!firstTime) return;
    World::guarded(&gameObject(), this, "onEnable", [] { HintsManager::Instance->Reset(); });
}

void HintPanelManager::nextPage() {
    auto* pages = pagesOf(Hints);
    if (!pages || pages->size() < 2) return;
    World::guarded(&gameObject(), this, "nextPage", [&] {
        (*pages)[0]->setActive(false);
        (*pages)[1]->setActive(true);
    });
}

}  // namespace nd
