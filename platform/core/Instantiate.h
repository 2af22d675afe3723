#pragma once
// Copies of a template object tree. Reflected fields are copied; references that point inside
// the template point into the copy, all others keep their target.
#include "platform/core/Math.h"

namespace nd {

class GameObject;

// The copy is placed at a world position and rotation, under `parent` (or at the root), and
// brought to life at once when its parent is part of the running world.
GameObject* instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        GameObject* parent = nullptr);
// The copy keeps the original's local pose, under `parent`.
GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace nd
