#pragma once
// Marks an object for the outline the renderer draws around it (a pickable item, a prank spot).
// The component's enabled flag is the highlight: switch it on and off.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nd {

class OutlineHighlight : public Component {
public:
    Color color{1, 1, 1, 1};
    float width = 2;  // pixels

    // Whether the renderer draws the outline this frame.
    bool isShown() const { return isActiveAndEnabled() && width > 0; }
};

}  // namespace nd
