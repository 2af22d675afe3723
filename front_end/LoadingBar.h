#pragma once
// The bar of a loading picture: `fill` grows from nothing to `width` (reference units) over
// `seconds` of game time from the moment the bar is shown, then stays full.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nd {

class RectTransform;

class LoadingBar : public Component {
public:
    Ref<RectTransform> fill;
    float width = 400;
    float seconds = 5;

    void onEnable() override;
    void update() override;

private:
    double shownAt_ = 0;
};

}  // namespace nd
