/*
 * Fills the current level's entry from the brief, moves the pages and pictures under the panel,
 * shows the first page and then switches the panel off. Later enables reset the pictures through
 * HintsManager, and nextPage swaps the first two pages.
 */
#include "front_end/HintPanelManager.h"

#include "front_end/HintsManager.h"
#include "game_flow/LevelBrief.h"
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

// The result points into the vector, so fetch it after levelEntry has run and don't keep it while
// entries are added. Level 3 reads entry 2 and gives null when there are fewer than three entries.
std::vector<Ref<GameObject>>* pagesOf(std::vector<HintPanelManager::LevelsHint>& hints) {
    const int level = currentLevel();
    if (level < 1 || level > int(hints.size())) return nullptr;
    return &hints[std::size_t(level - 1)].LevelHint;
}

}  // namespace

// The current level's pages and pictures come from the brief on its root; the panel takes them
// in (the pictures into its `Pictures` child when it has one), laid out as the level drew them.
void HintPanelManager::start() {
    Instance = this;
    const int level = currentLevel();
    if (LevelBrief* brief = LevelBrief::current.tryGet(); brief && level >= 1) {
        levelEntry(Hints, level).LevelHint = brief->hintPages;
        GameObject* pictures = gameObject().findChild("Pictures");
        // Each move has its own guard, so one bad page does not stop the rest.
        for (const Ref<GameObject>& page : brief->hintPages)
            World::guarded(&gameObject(), this, "start",
                           [&] { page->setParent(&gameObject(), false); });
        for (const Ref<GameObject>& picture : brief->hintPictures)
            World::guarded(&gameObject(), this, "start", [&] {
                picture->setParent(pictures ? pictures : &gameObject(), false);
            });
    }
    if (auto* pages = pagesOf(Hints); pages && !pages->empty())
        World::guarded(&gameObject(), this, "start", [&] { (*pages)[0]->setActive(true); });
    gameObject().setActive(false);
    // Set last, because onEnable runs before start when the panel first comes on and must skip the
    // reset then.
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
