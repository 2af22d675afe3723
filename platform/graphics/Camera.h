#pragma once
// A view into the scene. Of all cameras that are enabled and active in the hierarchy, the one
// with the highest priority draws (cutscene, attack and flag cameras outrank the player's);
// on a tie the one created first wins. Angles are in degrees, distances in metres.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nd {

class World;

class Camera : public Component {
public:
    std::int32_t priority = 0;
    float fieldOfView = 60;  // vertical
    float nearPlane = 0.05f;
    float farPlane = 100;
    Color clearColour{0.19f, 0.30f, 0.47f, 1};

    // The camera that draws this frame, or nullptr.
    static Camera* active(const World& world);
};

}  // namespace nd
