#include "neighbour_world/oilpour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

namespace {
// A container held exactly at the start angle pours; this much slack keeps that true through
// the rounding of a rotation built from that very angle.
constexpr double kAngleSlack = 1e-3;
}  // namespace

double oilpour::angleFromDown(const Vec3& direction) {
    const double x = direction.x, y = direction.y, z = direction.z;
    const double length = std::sqrt(x * x + y * y + z * z);
    if (length < 1e-15) return 0;
    const double cosine = std::clamp(-y / length, -1.0, 1.0);
    return std::acos(cosine) * 180.0 / std::numbers::pi;
}

void oilpour::update() {
    const bool pours = angleFromDown(transform().forward()) <= double(OilStartAngle) + kAngleSlack;
    if (Oil->activeSelf() != pours) Oil->setActive(pours);
}

ND_COMPONENT(oilpour) {
    r.field("Oil", &oilpour::Oil).field("OilStartAngle", &oilpour::OilStartAngle);
}

}  // namespace nd
