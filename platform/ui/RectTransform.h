#pragma once
// Where a UI object sits inside its parent's rectangle, in reference units (x and y of each
// vector are used). The anchors are fractions of the parent rectangle (0,0 bottom-left); with
// both anchors at one point the object keeps sizeDelta as its size, with them apart it
// stretches and sizeDelta is added to the anchored span. anchoredPosition places the pivot
// relative to the pivot-weighted point between the anchors.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

namespace nd {

class RectTransform : public Component {
public:
    Vec3 anchorMin{0.5f, 0.5f, 0};
    Vec3 anchorMax{0.5f, 0.5f, 0};
    Vec3 pivot{0.5f, 0.5f, 0};
    Vec3 anchoredPosition{0, 0, 0};
    Vec3 sizeDelta{100, 100, 0};

    // The pixel rectangle inside a parent's pixel rectangle, at `scale` pixels per unit.
    UiRect placeIn(const UiRect& parent, float scale) const;
    // The pixel rectangle on the screen through the canvas scale and the parent chain.
    UiRect screenRect() const;
};

}  // namespace nd
