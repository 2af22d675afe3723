/*
 * Registers one handler that turns app events into level pauses, settings commits and back
 * presses. It keeps no state and looks up the current GameManager and engine at each event, so an
 * event that finds no active manager pauses nothing.
 */
#include "game_flow/AppLife.h"

#include "game_flow/GameManager.h"
#include "game_flow/StoredKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/services/AppEvents.h"
#include "platform/ui/BackPress.h"

namespace nd {

namespace {

void pauseLevel() {
    if (GameManager* gm = GameManager::instance.tryGet(); gm && gm->isActiveAndEnabled())
        gm->pauseLevel();
}

}  // namespace

void installAppLife() {
    setAppEventHandler([](AppEvent event) {
        switch (event) {
        case AppEvent::Background:
            pauseLevel();
            StoredKeys::commit();
            break;
        case AppEvent::Foreground: break;  // the pause panel stays until the player resumes
        case AppEvent::Back:
            // Without an engine the short-circuit skips pressTopmost and goes straight to
            // pauseLevel.
            if (Engine* engine = Engine::currentOrNull();
                !engine || !BackPress::pressTopmost(engine->world()))
                pauseLevel();
            break;
        }
    });
}

}  // namespace nd
