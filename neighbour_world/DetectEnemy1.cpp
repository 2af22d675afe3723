/*
 * Turns an Enemy-tagged body's entry into and exit from the trigger into one bool on the
 * PlayerInteractions peer: entering writes IsLevel7DoorClosed as false, leaving writes it as true,
 * and other bodies change nothing.
 */
#include "neighbour_world/DetectEnemy1.h"

#include "neighbour_world/Peer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

namespace {
void doorClosed(const Component& self, const Contact& contact, bool closed) {
    if (contact.other && contact.other->compareTag("Enemy"))
        Peer::find(self.gameObject().world(), "PlayerInteractions")
            .setBool("IsLevel7DoorClosed", closed);
}
}  // namespace

void DetectEnemy1::onTriggerEnter(const Contact& contact) { doorClosed(*this, contact, false); }
void DetectEnemy1::onTriggerExit(const Contact& contact) { doorClosed(*this, contact, true); }

ND_COMPONENT(DetectEnemy1) {}

}  // namespace nd
