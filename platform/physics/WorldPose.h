#pragma once
// An object's world position, rotation and scale in one walk up its parents. The arithmetic is
// the same as Transform's, so equal local values always give bit-equal world values; the physics
// world relies on that to notice objects moved by game code.
#include <cstdint>

#include "platform/core/Math.h"

namespace nd {

class GameObject;

struct Pose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    bool sameRigid(const Pose& o) const { return position == o.position && rotation == o.rotation; }
};

Pose worldPose(const GameObject& object);

// Pose of `object` in the frame of its ancestor `base`: position and rotation relative to it, the
// position scaled by the ancestor's own world scale (a rigid offset, as a compound child needs).
Pose poseUnder(const GameObject& object, const GameObject& base);

// The object's world pose may differ from what it was when Transform::changeClock() read `stamp`:
// the object or one of its parents changed (or was given a new parent) since.
bool changedSince(const GameObject& object, std::uint64_t stamp);

// The object itself or one of its parents is `ancestor`.
bool isSelfOrBelow(const GameObject* object, const GameObject* ancestor);

}  // namespace nd
