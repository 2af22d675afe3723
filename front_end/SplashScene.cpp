/*
 * A waiting sequence and a timed call run side by side from start: the call comes due at 3 s,
 * within the 10 s title wait, and the sequence ends by loading the menu.
 */
#include "front_end/SplashScene.h"

#include "game_flow/MainGameManager.h"
#include "game_flow/StoredKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(SplashScene) { r.op("ShowNecessary", &SplashScene::ShowNecessary); }

void SplashScene::start() {
    startSequence(lateStart());
    invoke("ShowNecessary", kShowNecessaryDelay);
}

Sequence SplashScene::lateStart() {
    co_await wait(kTitleTime);
    // Once 1 is stored, later runs skip this block and leave timeScale alone.
    if (StoredKeys::OneTimeOpen.read() == 0) {
        StoredKeys::OneTimeOpen.write(1);
        Engine::current().time().timeScale = 1;
    }
    co_await wait(kLastWait);
    Engine::current().scenes().load("MainMenu");
}

void SplashScene::ShowNecessary() { MainGameManager::instance->FirstLoadingStart(); }

}  // namespace nd
