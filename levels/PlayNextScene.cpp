/*
 * Ignores contacts not tagged Player, and calls CutScene2 on the level's cutscene script before
 * switching its own object off.
 */
#include "levels/PlayNextScene.h"

#include "levels/Level4_CutScene1.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(PlayNextScene) {}

void PlayNextScene::onTriggerEnter(const Contact& contact) {
    if (!contact.other || !contact.other->compareTag("Player")) return;
    Level4_CutScene1::instance->CutScene2();
    gameObject().setActive(false);
}

}  // namespace nd
