#include "neighbour_world/CheckPlayerInMagicEura.h"

#include "game_flow/LevelEvents.h"
#include "neighbour_world/Peer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

void CheckPlayerInMagicEura::onTriggerEnter(const Contact& contact) {
    if (!contact.other || !contact.other->compareTag("Player")) return;
    // A level that uses the area answers; in any other the area goes once entered.
    if (!tellLevel(LevelEvent::GlowingAreaEntered, {}, this)) gameObject().setActive(false);
}

void CheckPlayerInMagicEura::onTriggerExit(const Contact&) {
    // Whatever leaves: the box goes out (the tag is not asked on leaving).
    tellLevel(LevelEvent::GlowingAreaLeft, {}, this);
}

ND_COMPONENT(CheckPlayerInMagicEura) {
    r.field("CameraLockTextBox", &CheckPlayerInMagicEura::CameraLockTextBox)
        .field("MedicineForLevel14", &CheckPlayerInMagicEura::MedicineForLevel14);
}

}  // namespace nd
