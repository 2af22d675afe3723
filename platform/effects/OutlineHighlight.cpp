/*
 * Registers the outline's colour and width with reflection under their field names.
 */
#include "platform/effects/OutlineHighlight.h"

#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(OutlineHighlight) {
    r.field("color", &OutlineHighlight::color).field("width", &OutlineHighlight::width);
}

}  // namespace nd
