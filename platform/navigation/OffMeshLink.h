#pragma once
// A connection of the navigation mesh outside its surface (a gap, a drop, a vault), usable only
// while its object is active in the hierarchy and the component enabled. Its ends are the
// `start` and `end` objects, or, where one is not set, the points startPoint / endPoint in this
// object's own frame. The ends are read when the mesh is built.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace nd {

class GameObject;

class OffMeshLink : public Component {
  public:
    Ref<GameObject> start;
    Ref<GameObject> end;
    Vec3 startPoint{0, 0, 0};
    Vec3 endPoint{0, 0, 1};
    bool bidirectional = true;
    // How far the mesh may lie from each end for the end to land on it.
    float radius = 0.5f;

    Vec3 worldStart() const;
    Vec3 worldEnd() const;
};

}  // namespace nd
