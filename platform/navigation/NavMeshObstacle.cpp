/*
 * Turns the obstacle's local box into the world centre, half size and yaw that the navigation
 * system hands to the mesh builder as a block.
 */
#include "platform/navigation/NavMeshObstacle.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(NavMeshObstacle) {
    r.field("center", &NavMeshObstacle::center).field("size", &NavMeshObstacle::size);
}

Vec3 NavMeshObstacle::worldCenter() const { return transform().transformPoint(center); }

Vec3 NavMeshObstacle::worldHalfExtents() const {
    const Vec3 s = transform().lossyScale();
    // The absolute value keeps extents positive under a mirroring scale: size 1 at scale -2 gives
    // 1.
    return glm::abs(size * s) * 0.5f;
}

float NavMeshObstacle::worldYawDegrees() const {
    const Vec3 f = transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace nd
