#pragma once
// The oil container: the oil stream runs while the container is tipped over, that is while its
// forward direction is within OilStartAngle degrees of straight down.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nd {

class oilpour : public Component {
public:
    Ref<GameObject> Oil;
    float OilStartAngle = 60;

    void update() override;

    // Degrees between `direction` and straight down; 0 for a direction too short to tell.
    static double angleFromDown(const Vec3& direction);
};

}  // namespace nd
