/*
 * Starts level 6's second cutscene when an object tagged "Player" enters the trigger; a contact
 * without an object is ignored.
 */
#include "levels/Level6_Cutscene2On.h"

#include "levels/Level6_CutScene1.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level6_Cutscene2On) {}

void Level6_Cutscene2On::onTriggerEnter(const Contact& contact) {
    if (contact.other && contact.other->compareTag("Player")) Level6_CutScene1::instance->CutScene2();
}

}  // namespace nd
