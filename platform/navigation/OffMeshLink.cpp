/*
 * Registers the link's fields by name and finds its two ends in world space; an object that is set
 * wins over the local point.
 */
#include "platform/navigation/OffMeshLink.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(OffMeshLink) {
    r.field("start", &OffMeshLink::start)
        .field("end", &OffMeshLink::end)
        .field("startPoint", &OffMeshLink::startPoint)
        .field("endPoint", &OffMeshLink::endPoint)
        .field("bidirectional", &OffMeshLink::bidirectional)
        .field("radius", &OffMeshLink::radius);
}

Vec3 OffMeshLink::worldStart() const {
    if (const GameObject* o = start.tryGet()) return o->transform().position();
    return transform().transformPoint(startPoint);
}

// With `end` unset and the default endPoint, the link ends at local (0, 0, 1) of this object.
Vec3 OffMeshLink::worldEnd() const {
    if (const GameObject* o = end.tryGet()) return o->transform().position();
    return transform().transformPoint(endPoint);
}

}  // namespace nd
