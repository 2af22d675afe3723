/*
 * Hides a screen's listed controls while at least one holder is registered, and shows them again
 * afterwards. Holders live in one static list shared by all screens, and a single static reference
 * names the live screen. Taking or letting go edits the list and applies the result to that screen
 * at once; its update repeats the same step, which catches holders that vanished and controls
 * reactivated in between.
 */
#include "platform/ui/ControlsAside.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(ControlsAside) { r.field("controls", &ControlsAside::controls); }
ND_COMPONENT(TakesTheView) {}

namespace {

std::vector<Ref<Component>>& holders() {
    static std::vector<Ref<Component>> all;
    return all;
}

Ref<ControlsAside>& live() {
    static Ref<ControlsAside> screen;
    return screen;
}

void applyToLive() {
    if (ControlsAside* screen = live().tryGet()) screen->update();
}

}  // namespace

bool ControlsAside::held() {
    auto& all = holders();
    // A holder removed without switching off (a whole scene going) lets go by being gone.
    all.erase(std::remove_if(all.begin(), all.end(),
                             [](const Ref<Component>& h) { return !h.tryGet(); }),
              all.end());
    return !all.empty();
}

void ControlsAside::take(Component& who) {
    auto& all = holders();
    // Registers a holder once, so a single letGo is enough however often it took the view.
    if (std::none_of(all.begin(), all.end(),
                     [&](const Ref<Component>& h) { return h.tryGet() == &who; }))
        all.emplace_back(&who);
    applyToLive();
}

void ControlsAside::letGo(Component& who) {
    auto& all = holders();
    all.erase(std::remove_if(all.begin(), all.end(),
                             [&](const Ref<Component>& h) {
                                 return !h.tryGet() || h.tryGet() == &who;
                             }),
              all.end());
    applyToLive();
}

bool ControlsAside::keepsAside(const GameObject& control) {
    const ControlsAside* screen = live().tryGet();
    if (!screen) return false;
    return std::any_of(screen->hidden_.begin(), screen->hidden_.end(),
                       [&](const Ref<GameObject>& h) { return h.tryGet() == &control; });
}

void ControlsAside::awake() {
    live() = this;
    apply();
}

void ControlsAside::update() { apply(); }

void ControlsAside::onDestroy() {
    // A screen that woke later may already have replaced this one, and its reference must survive.
    if (live().tryGet() == this) live().reset();
}

void ControlsAside::apply() {
    if (held()) {
        for (const Ref<GameObject>& c : controls) {
            GameObject* control = c.tryGet();
            // Only controls switched on at this moment are recorded, so the release leaves alone
            // those already off.
            if (!control || !control->activeSelf()) continue;
            control->setActive(false);
            hidden_.emplace_back(control);
        }
        return;
    }
    for (const Ref<GameObject>& c : hidden_)
        if (GameObject* control = c.tryGet()) control->setActive(true);
    hidden_.clear();
}

}  // namespace nd
