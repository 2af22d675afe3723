#pragma once
// A box of the navigation mesh that can be shut at run time without building the mesh again (a
// door). When the mesh is built the floor inside the box gets polygons of its own; while this
// component is enabled and its object active in the hierarchy those polygons are closed to every
// path, and agents on their way plan again when that changes.
//
// The colliders of its object and of the objects below it are left out of the mesh: the box
// stands for them (a closed door leaf would otherwise cut the doorway for good). The box is
// read when the mesh is built; it should reach through the doorway (half a metre or more deep)
// and from the floor up.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nd {

class NavMeshObstacle : public Component {
  public:
    Vec3 center{0, 0, 0};  // in the object's own frame
    Vec3 size{1, 2, 1};

    bool blocking() const { return isActiveAndEnabled(); }
    // The box's centre, its half size along its own axes, and its turn about the vertical axis
    // in world space (tilt is ignored).
    Vec3 worldCenter() const;
    Vec3 worldHalfExtents() const;
    float worldYawDegrees() const;
};

}  // namespace nd
