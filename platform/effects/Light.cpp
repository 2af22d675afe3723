/*
 * Registers the light's settings with reflection under their field names; no lighting is computed
 * here.
 */
#include "platform/effects/Light.h"

namespace nd {

ND_COMPONENT(Light) {
    r.field("type", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle);
}

}  // namespace nd
