/*
 * Converts between Euler angles and quaternions and builds look rotations, all on the axes kRight,
 * kUp and kForward. quatToEuler() undoes the product that eulerToQuat() forms, so a change to that
 * order must be made in both.
 */
#include "platform/core/Math.h"

#include <cmath>

namespace nd {

namespace {
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    // fmod keeps the sign: -450 gives -90, then 270. A tiny negative value can round up to exactly
    // 360 here, which the next line folds to 0.
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Quat eulerToQuat(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, kRight);
    const Quat qy = glm::angleAxis(r.y, kUp);
    const Quat qz = glm::angleAxis(r.z, kForward);
    return glm::normalize(qy * qx * qz);
}

Vec3 quatToEuler(const Quat& qIn) {
    // Rotation matrix of q = Ry * Rx * Rz; read the angles back from its columns.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // m[col][row]
    const float sx = -m[2][1];
    float x, y, z;
    // Near a pitch of 90 degrees both atan2 arguments of the normal branch approach zero, leaving
    // yaw and roll undefined.
    if (std::fabs(sx) < 0.99999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: roll folds into yaw.
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)),
            wrapDegrees(glm::degrees(z))};
}

Quat lookRotation(const Vec3& direction, const Vec3& up) {
    const float len = glm::length(direction);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = direction / len;
    Vec3 r = glm::cross(up, f);
    // With direction and up both +Y, r becomes -X and u +Z.
    if (glm::length(r) < 1e-6f) r = glm::cross(kForward, f);  // looking along up
    if (glm::length(r) < 1e-6f) r = kRight;
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace nd
