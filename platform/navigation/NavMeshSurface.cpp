/*
 * Registers the surface's kind with reflection as a field.
 */
#include "platform/navigation/NavMeshSurface.h"

namespace nd {

ND_COMPONENT(NavMeshSurface) {
    r.field("kind", &NavMeshSurface::kind);
}

}  // namespace nd
