#pragma once
// The closest solid a ray met: the collider's object, the collider, where, the surface normal
// there and the distance along the ray from its origin.
#include "platform/core/Math.h"

namespace nd {

class GameObject;
class Collider;

struct RaycastHit {
    GameObject* object;
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

}  // namespace nd
