/*
 * Passes a throw request to whatever the hand holds: Throw raises isSimpleThrow on the held
 * model's ThrowEventCall, whose update does the throwing.
 */
#include "player/ThrowMe.h"

#include "neighbour_world/Peer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "player/ThrowEventCall.h"

namespace nd {

void ThrowMe::start() { instance.reset(this); }

void ThrowMe::Throw() {
    // An empty hand, or a model without a ThrowEventCall, makes this do nothing.
    GameObject* hand = Peer::find(gameObject().world(), "PlayerInteractions").object("HandObject");
    if (auto* thrower = hand ? hand->getComponent<ThrowEventCall>() : nullptr)
        thrower->isSimpleThrow = true;
}

ND_COMPONENT(ThrowMe) { r.op("Throw", &ThrowMe::Throw); }

}  // namespace nd
