#pragma once
// The root of a UI tree. It covers the whole screen and scales its tree from the reference
// resolution to the screen: `match` blends between fitting the width (0) and the height (1),
// the way a mobile UI keeps its layout on every phone. Canvases are drawn, and hit, in
// sortOrder (higher on top).
#include <cstdint>

#include "platform/core/Component.h"

namespace nd {

class GameObject;

class UiCanvas : public Component {
public:
    float referenceWidth = 1280;
    float referenceHeight = 720;
    float match = 0;
    std::int32_t sortOrder = 0;

    // Screen pixels per reference unit at the current screen size.
    float scaleFactor() const;

    // Whether the object can be seen: active in the hierarchy and no canvas above it (or on
    // it) switched off.
    static bool shows(const GameObject& object);
};

}  // namespace nd
