/*
 * Prepares the level buttons from the stored progress and turns one press into a delayed scene
 * change. Choosing a level stores the number first, then shows the loading overlay and starts a
 * sequence that loads the level screen; going back uses a delayed call instead. Both ways out
 * share the leaving_ flag, so whichever comes first shuts out the other.
 */
#include "front_end/LevelSelection.h"

#include <string>

#include "game_flow/LevelManager.h"
#include "game_flow/MainGameManager.h"
#include "game_flow/Preferences.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/services/PointerLock.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"

namespace nd {

ND_COMPONENT(LevelSelection) {
    // btn_back passes the text "Back" to invoke, the same spelling as the operation registered
    // here, so rename them together.
    r.field("levels", &LevelSelection::levels)
        .field("loading", &LevelSelection::loading)
        .required()
        .field("Content", &LevelSelection::Content)
        .required()
        .op("btnSelectLevel", &LevelSelection::btnSelectLevel)
        .op("btn_back", &LevelSelection::btn_back)
        .op("Back", &LevelSelection::Back)
        .op("LoadLoading", &LevelSelection::LoadLoading);
}

namespace {

GameObject* childNamed(GameObject& parent, std::string_view name) {
    for (GameObject* c : parent.children())
        if (c->name() == name) return c;
    return nullptr;
}

}  // namespace

// Values up to 3 give 0, 5 to 7 give -1815, and 9 or more give -2700. For 4 and 8 it returns false
// without writing x, so a caller must test the result before using x.
bool LevelSelection::stripPosition(int levelUnlock, float& x) {
    if (levelUnlock <= 3) x = 0;
    else if (levelUnlock == 4 || levelUnlock == 8) return false;
    else if (levelUnlock <= 7) x = -1815;
    else x = -2700;
    return true;
}

// Every level is open: each button is enabled with its lock hidden, and a level below the
// highest unlocked one shows that it was won.
void LevelSelection::start() {
    Engine::current().time().timeScale = 1;
    releasePointerLock();
    const int unlocked = Preferences::Instance->LevelUnlock();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        UiButton& button = *levels[i];
        button.setEnabled(true);
        button.interactable = true;
        if (GameObject* lock = childNamed(button.gameObject(), "lock")) lock->setActive(false);
        // Index 3 is level 4, so with 4 unlocked the sum 3 + 1 is not below 4 and only levels 1 to
        // 3 show as won. Buttons lacking either child are simply left as they are.
        if (GameObject* won = childNamed(button.gameObject(), "won"))
            won->setActive(static_cast<int>(i) + 1 < unlocked);
    }
    float x = 0;
    if (stripPosition(unlocked, x)) Content->anchoredPosition = {x, 0, 0};
    MainGameManager::instance->LevelSelectionStart();
}

// A button that passes a number outside the shipped levels is a scene mistake: the level
// screen could not start it, so the press is refused rather than stored.
void LevelSelection::btnSelectLevel(int levelNum) {
    if (levelNum < 1 || levelNum > LevelManager::kShippedLevels) {
        Log::get().error("level button " + std::to_string(levelNum) + " is not one of 1 to " +
                         std::to_string(LevelManager::kShippedLevels));
        return;
    }
    // The flag is tested after the range check, so a refused number does not use up the one press.
    // Nothing in this class clears it again.
    if (leaving_) return;
    leaving_ = true;
    Preferences::Instance->setLevel(levelNum);
    loading->setActive(true);
    // The sequence waits on its own, so the calls below run during the delay and not after the
    // scene has loaded.
    startSequence(LoadLoading());
    MainGameManager::instance->LevelBtnAd();
    MainGameManager::instance->LevelSelectionStart();
}

Sequence LevelSelection::LoadLoading() {
    co_await wait(kLoadDelay);
    Engine::current().scenes().load("GamePlay");
}

void LevelSelection::btn_back() {
    if (leaving_) return;
    leaving_ = true;
    loading->setActive(true);
    invoke("Back", kBackDelay);
}

void LevelSelection::Back() { Engine::current().scenes().load("MainMenu"); }

}  // namespace nd
