/*
 * Registers the two page addresses as optional fields, without further behaviour.
 */
#include "front_end/StoreLinks.h"

#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(StoreLinks) {
    r.field("gamePage", &StoreLinks::gamePage).field("makerPage", &StoreLinks::makerPage);
}

}  // namespace nd
