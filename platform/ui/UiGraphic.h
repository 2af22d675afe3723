#pragma once
// What UI pictures and labels share: a tint and whether a touch can land on it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nd {

template <class T>
class ClassBuilder;

class UiGraphic : public Component {
public:
    Color colour;
    bool raycastTarget = true;

    // Drawn and able to take a touch: enabled, active in the hierarchy, a raycast target.
    bool takesTouches() const { return raycastTarget && isActiveAndEnabled(); }

    static void reflectBase(ClassBuilder<UiGraphic>& r);

protected:
    UiGraphic() = default;
};

}  // namespace nd
