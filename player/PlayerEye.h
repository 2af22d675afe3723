#pragma once
// The player's eye: the camera the throws aim with and the guns' sights follow.
namespace nd {

class Transform;
class World;

// The active object tagged "MainCamera", else the camera that draws; null when there is none.
const Transform* playerEye(const World& world);

}  // namespace nd
