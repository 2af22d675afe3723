#pragma once
// Keeps the NavMeshObstacle on its object in step with a door that its own animator opens (the
// fixture doors the player uses): the doorway is shut to the neighbour's paths while the
// animator's bool `parameter` is false, and open from the frame it turns true.
#include <string>

#include "platform/core/Component.h"

namespace nd {

class Animator;
class NavMeshObstacle;

class DoorNavBlock : public Component {
public:
    std::string parameter = "OpenDoor";

    void awake() override;
    void update() override;

private:
    Animator* anim_ = nullptr;
    NavMeshObstacle* obstacle_ = nullptr;
};

}  // namespace nd
