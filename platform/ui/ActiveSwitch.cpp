#include "platform/ui/ActiveSwitch.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(ActiveSwitch) {
    r.field("hideWhileShown", &ActiveSwitch::hideWhileShown)
        .op("Show", &ActiveSwitch::Show)
        .op("Hide", &ActiveSwitch::Hide)
        .op("Toggle", &ActiveSwitch::Toggle);
}

void ActiveSwitch::Show() { gameObject().setActive(true); }
void ActiveSwitch::Hide() { gameObject().setActive(false); }
void ActiveSwitch::Toggle() { gameObject().setActive(!gameObject().activeSelf()); }

void ActiveSwitch::onEnable() {
    for (const Ref<GameObject>& o : hideWhileShown) {
        GameObject* target = o.tryGet();
        if (!target || !target->activeSelf()) continue;
        target->setActive(false);
        hidden_.emplace_back(target);
    }
}

// Only what this switch hid comes back: something another component hid meanwhile stays hidden
// unless this switch had hidden it first.
void ActiveSwitch::onDisable() {
    for (const Ref<GameObject>& o : hidden_)
        if (GameObject* target = o.tryGet()) target->setActive(true);
    hidden_.clear();
}

}  // namespace nd
