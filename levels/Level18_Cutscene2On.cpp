#include "levels/Level18_Cutscene2On.h"

#include "levels/Level18_CutScene1.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level18_Cutscene2On) {}

void Level18_Cutscene2On::onTriggerEnter(const Contact& contact) {
    if (!contact.other || !contact.other->compareTag("Player") || playerInside_) return;
    playerInside_ = true;
    Level18_CutScene1::instance->CutScene2();
}

// The player taken out of play inside the volume (the cutscene) has not walked out of it.
void Level18_Cutscene2On::onTriggerExit(const Contact& contact) {
    if (contact.other && contact.other->compareTag("Player") && contact.other->activeInHierarchy())
        playerInside_ = false;
}

}  // namespace nd
