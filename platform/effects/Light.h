#pragma once
// A light the renderer gathers: colour, intensity, range (point and spot) and cone (spot).
// Switching the component off puts the light out.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace nd {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;  // full cone angle in degrees

    // Whether it lights anything this frame.
    bool isLit() const { return isActiveAndEnabled() && intensity > 0; }
};

}  // namespace nd

ND_ENUM(nd::LightType, {"Directional", 0}, {"Point", 1}, {"Spot", 2});
