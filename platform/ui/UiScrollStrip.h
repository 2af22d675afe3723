#pragma once
// A scrolling strip: its own rectangle is the window onto `content` (a RectTransform object
// inside it, larger than the window along the scrolling direction). The strip's descendants
// take touches only inside the window. normalizedPosition is 0..1 per axis: x 0 shows the left
// end, y 0 the bottom and 1 the top. Along an axis where the content fits, it reads 0 and
// setting it does nothing.
#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nd {

class GameObject;
class RectTransform;
struct UiRect;

class UiScrollStrip : public Component {
public:
    Ref<GameObject> content;
    bool horizontal = true;
    bool vertical = true;

    glm::vec2 normalizedPosition() const;
    // Values are clamped to 0..1; both axes are set, whatever horizontal/vertical say.
    void setNormalizedPosition(glm::vec2 position);
    // A finger moved by `pixels`: the content follows it along the enabled axes, never past
    // either end.
    void drag(glm::vec2 pixels);

private:
    RectTransform* contentRect() const;
    // Moves the content so its lower-left corner reaches `targetMin` (pixels) on `axis`.
    void moveContent(RectTransform& rect, int axis, float targetMin, const UiRect& now) const;
};

}  // namespace nd
