/*
 * On the player's entry into the trigger, raises the hand animator's flag, notifies the level,
 * then swaps the ordinary view for the close-up.
 */
#include "neighbour_world/LockOpenningScript.h"

#include "game_flow/LevelEvents.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(LockOpenningScript) {
    r.field("PlayerThinhgs", &LockOpenningScript::PlayerThinhgs)
        .field("HandLock", &LockOpenningScript::HandLock)
        .field("DoorLock", &LockOpenningScript::DoorLock)
        .field("HandAnimator", &LockOpenningScript::HandAnimator);
}

// With several of these, the last one started holds `instance`.
void LockOpenningScript::start() { instance = this; }

void LockOpenningScript::onTriggerEnter(const Contact& contact) {
    if (!contact.other || !contact.other->compareTag("Player")) return;
    HandAnimator->setBool("UnlockLocker", true);
    // The level's answer is ignored, so the swap below follows either way.
    tellLevel(LevelEvent::LockReached, {}, this);
    PlayerThinhgs->setActive(false);
    HandLock->setActive(true);
    DoorLock->setActive(false);
}

}  // namespace nd
