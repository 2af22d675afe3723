#include "neighbour_world/LevelCompletePlayer.h"

#include "game_flow/GameManager.h"
#include "game_flow/LevelEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

void LevelCompletePlayer::onTriggerEnter(const Contact& contact) {
    if (!contact.other || !contact.other->compareTag("Player")) return;
    // A level with a closing of its own answers; any other wins at once.
    if (!tellLevel(LevelEvent::FinishReached, {}, this)) GameManager::instance->LevelComplete();
}

ND_COMPONENT(LevelCompletePlayer) {}

}  // namespace nd
