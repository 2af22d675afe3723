/*
 * Sets the width of the fill from the time passed since the bar was last enabled.
 */
#include "front_end/LoadingBar.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"

namespace nd {

ND_COMPONENT(LoadingBar) {
    r.field("fill", &LoadingBar::fill)
        .required()
        .field("width", &LoadingBar::width)
        .field("seconds", &LoadingBar::seconds);
}

void LoadingBar::onEnable() {
    shownAt_ = Engine::current().time().time;
    // Sized at once, so a bar shown again does not keep its old full width until the next update.
    update();
}

void LoadingBar::update() {
    const double elapsed = Engine::current().time().time - shownAt_;
    // After 2 of 5 seconds, a width of 400 gives 160. A duration of zero or less skips the
    // division and shows a full bar.
    const float part = seconds > 0 ? std::clamp(float(elapsed / seconds), 0.0f, 1.0f) : 1.0f;
    fill->sizeDelta.x = width * part;
}

}  // namespace nd
