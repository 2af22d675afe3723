#pragma once
// Math types of the engine. Frame convention: +X right, +Y up, +Z forward. With glm's
// right-hand-rule quaternions this makes a positive rotation about X pitch the forward axis
// down and a positive rotation about Y turn it right. Euler angles are in degrees and apply
// Z first, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace nd {

using Vec3 = glm::vec3;
using Quat = glm::quat;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};

// Rotation from Euler angles in degrees (Z, then X, then Y).
Quat eulerToQuat(const Vec3& degrees);
// Euler angles in degrees, each in [0, 360), the inverse of eulerToQuat.
Vec3 quatToEuler(const Quat& q);
// Rotation whose forward axis points along `direction`, keeping `up` as near up as it can.
Quat lookRotation(const Vec3& direction, const Vec3& up = kUp);

}  // namespace nd
