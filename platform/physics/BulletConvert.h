#pragma once
// Conversions between the engine's math types and Bullet's (both use the same quaternion and
// cross-product conventions, so values carry over unchanged).
#include <btBulletDynamicsCommon.h>

#include "platform/core/Math.h"

namespace nd {

inline btVector3 toBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 toNd(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat toNd(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform toBt(const Vec3& position, const Quat& rotation) {
    return btTransform(toBt(rotation), toBt(position));
}

}  // namespace nd
