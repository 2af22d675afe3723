#include "platform/ui/UiButton.h"

#include "platform/core/Reflection.h"
#include "platform/ui/UiCanvas.h"

namespace nd {

ND_COMPONENT(UiButton) {
    r.field("interactable", &UiButton::interactable)
        .field("onClick", &UiButton::onClick)
        .op("press", &UiButton::press);
}

bool UiButton::canPress() const {
    return interactable && enabled() && UiCanvas::shows(gameObject());
}

void UiButton::press() {
    if (canPress()) onClick.invoke();
}

}  // namespace nd
