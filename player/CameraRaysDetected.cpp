/*
 * Ends the level with the security-camera message when an object tagged Player touches this one,
 * whether the contact arrives as a trigger or a solid collision; other contacts are ignored.
 */
#include "player/CameraRaysDetected.h"

#include "game_flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

namespace {
void loseOnPlayer(const Contact& contact) {
    if (contact.other && contact.other->compareTag("Player"))
        GameManager::instance->GameOver("Seen!", "His security camera saw you.");
}
}  // namespace

void CameraRaysDetected::onTriggerEnter(const Contact& contact) { loseOnPlayer(contact); }
void CameraRaysDetected::onCollisionEnter(const Contact& contact) { loseOnPlayer(contact); }

ND_COMPONENT(CameraRaysDetected) {}

}  // namespace nd
