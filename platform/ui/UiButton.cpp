#include "platform/ui/UiButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/TouchButton.h"
#include "platform/ui/UiCanvas.h"

namespace nd {

ND_COMPONENT(UiButton) {
    r.field("interactable", &UiButton::interactable)
        .field("onClick", &UiButton::onClick)
        .field("onDown", &UiButton::onDown)
        .field("onUp", &UiButton::onUp)
        .op("press", &UiButton::press);
}

bool UiButton::canPress() const {
    return interactable && enabled() && UiCanvas::shows(gameObject());
}

void UiButton::press() {
    if (canPress()) onClick.invoke();
}

bool UiButton::hold() {
    if (!canPress()) return false;
    if (fingers_++ > 0) return true;
    for (TouchButton* key : gameObject().getComponents<TouchButton>()) key->setHeld(true);
    onDown.invoke();
    return true;
}

void UiButton::letGo(bool click) {
    if (fingers_ == 0) return;
    if (--fingers_ > 0) return;
    released();
    if (click) press();
}

// A held button that stops being pressable (hidden with its canvas, made not interactable)
// lets go, so no key stays down behind a closed panel.
void UiButton::update() {
    if (fingers_ > 0 && !canPress()) {
        fingers_ = 0;
        released();
    }
}

void UiButton::onDisable() {
    if (fingers_ == 0) return;
    fingers_ = 0;
    released();
}

void UiButton::released() {
    for (TouchButton* key : gameObject().getComponents<TouchButton>()) key->setHeld(false);
    onUp.invoke();
}

}  // namespace nd
