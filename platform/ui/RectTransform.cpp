/*
 * Computes a UI object's pixel rectangle from its anchors, pivot and offsets inside a parent's
 * rectangle.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Reflection.h"
#include "platform/ui/UiSystem.h"

namespace nd {

ND_COMPONENT(RectTransform) {
    r.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

UiRect RectTransform::placeIn(const UiRect& parent, float scale) const {
    const glm::vec2 lo = parent.min() + glm::vec2(anchorMin) * parent.size();
    const glm::vec2 hi = parent.min() + glm::vec2(anchorMax) * parent.size();
    const glm::vec2 piv(pivot);
    // Anchors already follow the parent's pixels, so just sizeDelta and anchoredPosition are
    // scaled. In a parent 400 wide from 0, with anchors and pivot 0.5, sizeDelta 100,
    // anchoredPosition 10 and scale 2: size 200, pivotAt 220, origin 120.
    const glm::vec2 size = (hi - lo) + glm::vec2(sizeDelta) * scale;
    const glm::vec2 pivotAt = lo + (hi - lo) * piv + glm::vec2(anchoredPosition) * scale;
    const glm::vec2 origin = pivotAt - size * piv;
    return {origin.x, origin.y, size.x, size.y};
}

UiRect RectTransform::screenRect() const {
    return UiSystem::screenRect(gameObject());
}

}  // namespace nd
