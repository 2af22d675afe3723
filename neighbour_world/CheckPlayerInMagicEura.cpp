/*
 * Reacts to the player entering a trigger area according to the current level. Objects of the
 * level are reached through this component's own references, or by class name through Peer and
 * LevelScript, so those name strings must match the registered classes and fields.
 */
#include "neighbour_world/CheckPlayerInMagicEura.h"

#include "game_flow/LevelScript.h"
#include "neighbour_world/Peer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

void CheckPlayerInMagicEura::onTriggerEnter(const Contact& contact) {
    if (!contact.other || !contact.other->compareTag("Player")) return;
    switch (currentLevel()) {
        case 7: {
            // Level 7 carries the medicine script beside its own.
            MedicineForLevel14->setActive(true);
            World& world = gameObject().world();
            Peer::find(world, "PlayerInteractions").setActive("HandObject", false);
            Peer::find(world, "SC_FPSController").setBool("NoItemPose", true);
            LevelScript::find(7, "Level14_CutScene1").call("CutScene2On");
            break;
        }
        case 11:
            // onTriggerExit() turns off CameraLockTextBox only; PasswordText is not hidden again
            // by this class.
            LevelScript::find(11, "Level11").setActive("PasswordText", true);
            CameraLockTextBox->setActive(true);
            break;
        // The area switches itself off, so it does not react again unless something reactivates
        // it.
        default: gameObject().setActive(false); break;
    }
}

void CheckPlayerInMagicEura::onTriggerExit(const Contact&) {
    // Whatever leaves: the box goes out (the tag is not asked on leaving).
    if (currentLevel() == 11) CameraLockTextBox->setActive(false);
}

ND_COMPONENT(CheckPlayerInMagicEura) {
    r.field("CameraLockTextBox", &CheckPlayerInMagicEura::CameraLockTextBox)
        .field("MedicineForLevel14", &CheckPlayerInMagicEura::MedicineForLevel14);
}

}  // namespace nd
