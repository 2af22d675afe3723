#pragma once
// Light seen in the air or on a surface rather than cast: drawn as a soft shape that fades to
// nothing at its edge, added to what lies behind it (or, with `additive` off, laid over it, as
// a wet sheen or a shadow is). Three shapes:
//  - Pool: a disc lying in the object's own XZ plane, `radius` across (light on a floor, a
//    slick);
//  - Halo: a disc always facing the viewer, `radius` across (a bulb's glare);
//  - Shaft: a beam from the object's position along its forward axis, `length` long, `radius`
//    wide at the object and `endRadius` wide at its end, turned about its axis to face the
//    viewer and fading along its length (a camera's or a torch's beam).
// `pulse` above 0 makes the brightness breathe that many times a second (between 60 % and
// 100 %), on unscaled time, so a watching camera's beam draws the eye.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace nd {

enum class GlowShape { Pool, Halo, Shaft };

class Glow : public Component {
public:
    GlowShape shape = GlowShape::Halo;
    Color colour{1, 0.9f, 0.7f, 0.6f};
    float radius = 0.5f;
    float length = 2;
    float endRadius = 1;
    bool additive = true;
    float pulse = 0;
    // How crisp its edge is: 0 fades from the middle out (a glare, a glow), 0.8 only over the
    // outer fifth (a puddle's rim).
    float crisp = 0;
};

}  // namespace nd

ND_ENUM(nd::GlowShape, {"Pool", 0}, {"Halo", 1}, {"Shaft", 2});
