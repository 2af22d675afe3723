/*
 * Scrolls by measuring the window and the content as screen rectangles, choosing where the
 * content's lower-left corner should land on each axis, and shifting the content's anchored
 * position by the difference. No scroll offset is stored: the position is worked out afresh from
 * the two rectangles. An axis takes part only where the content is larger than the window.
 */
#include "platform/ui/UiScrollStrip.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace nd {

ND_COMPONENT(UiScrollStrip) {
    r.field("content", &UiScrollStrip::content)
        .field("horizontal", &UiScrollStrip::horizontal)
        .field("vertical", &UiScrollStrip::vertical);
}

RectTransform* UiScrollStrip::contentRect() const {
    GameObject* c = content.tryGet();
    return c ? c->getComponent<RectTransform>() : nullptr;
}

void UiScrollStrip::moveContent(RectTransform& rect, int axis, float targetMin,
                                const UiRect& now) const {
    // Anchored positions are in canvas units, so the pixel distance is divided by the scale: at
    // scale 2, a move of 30 pixels adds 15.
    const float scale = UiSystem::scaleOf(rect.gameObject());
    if (scale <= 0) return;
    rect.anchoredPosition[axis] += (targetMin - now.min()[axis]) / scale;
}

glm::vec2 UiScrollStrip::normalizedPosition() const {
    glm::vec2 out{0, 0};
    const RectTransform* rect = contentRect();
    if (!rect) return out;
    const UiRect view = UiSystem::screenRect(gameObject());
    const UiRect box = rect->screenRect();
    for (int a = 0; a < 2; ++a) {
        const float range = box.size()[a] - view.size()[a];
        // With a window 200 wide at x 100 and content 500 wide at x -50, the range is 300 and the
        // result is 150 / 300 = 0.5.
        if (range > 0) out[a] = (view.min()[a] - box.min()[a]) / range;
    }
    return out;
}

void UiScrollStrip::setNormalizedPosition(glm::vec2 position) {
    RectTransform* rect = contentRect();
    if (!rect) return;
    const UiRect view = UiSystem::screenRect(gameObject());
    const UiRect box = rect->screenRect();
    for (int a = 0; a < 2; ++a) {
        const float range = box.size()[a] - view.size()[a];
        if (range <= 0) continue;
        const float t = std::clamp(position[a], 0.0f, 1.0f);
        moveContent(*rect, a, view.min()[a] - t * range, box);
    }
}

void UiScrollStrip::drag(glm::vec2 pixels) {
    RectTransform* rect = contentRect();
    if (!rect || !isActiveAndEnabled()) return;
    const UiRect view = UiSystem::screenRect(gameObject());
    const UiRect box = rect->screenRect();
    const bool enabled[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        const float range = box.size()[a] - view.size()[a];
        if (!enabled[a] || range <= 0) continue;
        // With the window at 100 and a range of 300, the content's edge stays between -200 (far
        // end shown) and 100 (near end shown).
        const float target =
            std::clamp(box.min()[a] + pixels[a], view.min()[a] - range, view.min()[a]);
        moveContent(*rect, a, target, box);
    }
}

}  // namespace nd
