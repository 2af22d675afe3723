#pragma once
// Marks static geometry for the navigation mesh: the colliders of its object and of every
// object below it (down to a child with a surface of its own) are walkable floor or obstacle.
// Colliders carried by a rigid body are left out. Read when the navigation mesh is built;
// changing it later takes a rebuild.
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace nd {

enum class NavSurfaceKind { Walkable, Obstacle };

class NavMeshSurface : public Component {
  public:
    NavSurfaceKind kind = NavSurfaceKind::Walkable;
};

}  // namespace nd

ND_ENUM(nd::NavSurfaceKind, {"Walkable", 0}, {"Obstacle", 1});
