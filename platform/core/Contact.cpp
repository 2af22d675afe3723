/*
 * Turns one contact into a callback on each created component of the target. dispatchContact walks
 * the components, deliver picks the hook for the kind, and callbackName gives the guard the
 * matching name for its report. A new kind needs a case in both switches.
 */
#include "platform/core/Contact.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace nd {

namespace {
const char* callbackName(ContactKind kind) {
    switch (kind) {
        case ContactKind::TriggerEnter: return "onTriggerEnter";
        case ContactKind::TriggerStay: return "onTriggerStay";
        case ContactKind::TriggerExit: return "onTriggerExit";
        case ContactKind::CollisionEnter: return "onCollisionEnter";
        case ContactKind::ParticleHit: return "onParticleCollision";
    }
    return "contact";
}

void deliver(Component& c, ContactKind kind, const Contact& contact) {
    switch (kind) {
        case ContactKind::TriggerEnter: c.onTriggerEnter(contact); break;
        case ContactKind::TriggerStay: c.onTriggerStay(contact); break;
        case ContactKind::TriggerExit: c.onTriggerExit(contact); break;
        case ContactKind::CollisionEnter: c.onCollisionEnter(contact); break;
        case ContactKind::ParticleHit: c.onParticleCollision(contact); break;
    }
}
}  // namespace

void dispatchContact(GameObject& target, ContactKind kind, const Contact& contact) {
    if (!target.alive() || !target.activeInHierarchy()) return;
    const auto& list = target.components();
    // The loop counts by index and reads the size anew each turn, because a callback may add
    // components and so move the list's storage, which would break iterators.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component& c = *list[i];
        if (!c.created()) continue;
        World::guarded(&target, &c, callbackName(kind), [&] { deliver(c, kind, contact); });
        // A callback may remove the target; the components after it then hear nothing of this
        // contact.
        if (!target.alive()) return;
    }
}

}  // namespace nd
