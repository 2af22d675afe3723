/*
 * Works out a canvas's screen scale and whether an object under canvases is visible.
 */
#include "platform/ui/UiCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/UiSystem.h"

namespace nd {

ND_COMPONENT(UiCanvas) {
    r.field("referenceWidth", &UiCanvas::referenceWidth)
        .field("referenceHeight", &UiCanvas::referenceHeight)
        .field("match", &UiCanvas::match)
        .field("sortOrder", &UiCanvas::sortOrder);
}

float UiCanvas::scaleFactor() const {
    // The negated comparisons also catch NaN, which keeps it out of the divisions below.
    if (!(referenceWidth > 0) || !(referenceHeight > 0)) return 1;
    const glm::vec2 screen = UiSystem::screenSize();
    // Blending in log space keeps the scale symmetric: half way between 2x and 0.5x is 1x.
    const float t = std::clamp(match, 0.0f, 1.0f);
    const float logW = std::log2(screen.x / referenceWidth);
    const float logH = std::log2(screen.y / referenceHeight);
    // A 2560x720 screen on a 1280x720 reference has logW 1 and logH 0; match 0.5 gives 2^0.5,
    // about 1.41.
    return std::exp2(logW + (logH - logW) * t);
}

bool UiCanvas::shows(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    // Starts at the object itself and goes up to the root, since canvases can nest.
    for (const GameObject* o = &object; o; o = o->parent())
        if (const UiCanvas* c = o->getComponent<UiCanvas>(); c && !c->enabled()) return false;
    return true;
}

}  // namespace nd
