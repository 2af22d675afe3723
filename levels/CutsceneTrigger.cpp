/*
 * Turns a contact with an object tagged "Player" into one onPlayerEnter event and ignores other
 * contacts.
 */
#include "levels/CutsceneTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(CutsceneTrigger) { r.field("onPlayerEnter", &CutsceneTrigger::onPlayerEnter); }

void CutsceneTrigger::onTriggerEnter(const Contact& contact) {
    if (!contact.other || !contact.other->compareTag("Player")) return;
    // Off before the event, so a listener may switch it on again.
    gameObject().setActive(false);
    onPlayerEnter.invoke();
}

}  // namespace nd
