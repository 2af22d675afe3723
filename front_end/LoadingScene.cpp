/*
 * Restores normal time and reports the loading screen to the game manager before asking for the
 * level scene.
 */
#include "front_end/LoadingScene.h"

#include "game_flow/MainGameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(LoadingScene) {}

void LoadingScene::start() {
    Engine::current().time().timeScale = 1;
    MainGameManager::instance->LoadingStart();
    Engine::current().scenes().load("GamePlay");
}

}  // namespace nd
