/*
 * Polls the stored control settings and, when they change, passes them to the shared touch
 * controls and lays out the child controls again. awake must record the authored layout before its
 * first update call, because each new layout is computed from that record; scaling the current
 * layout would compound with every change.
 */
#include "front_end/TunedControls.h"

#include "game_flow/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"

namespace nd {

ND_COMPONENT(TunedControls) {}

// Percentages become factors here: a stored 150, if within range, gives 1.5.
ControlTuning TunedControls::stored() {
    ControlTuning t;
    t.lookScale =
        float(StoredKeys::lookSensitivity.readWithin(StoredKeys::kLookLowest,
                                                     StoredKeys::kLookHighest)) / 100.0f;
    t.invertLook = StoredKeys::invertLook.read() != 0;
    t.leftHanded = StoredKeys::leftHanded.read() != 0;
    t.buttonScale =
        float(StoredKeys::buttonSize.readWithin(StoredKeys::kButtonsLowest,
                                                StoredKeys::kButtonsHighest)) / 100.0f;
    return t;
}

void TunedControls::awake() {
    for (GameObject* child : gameObject().children())
        if (RectTransform* r = child->getComponent<RectTransform>())
            authored_.push_back({r, r->anchorMin, r->anchorMax, r->pivot, r->anchoredPosition,
                                 r->sizeDelta});
    update();
}

void TunedControls::update() {
    const ControlTuning t = stored();
    // first_ forces one pass even if the stored tuning equals the default applied_.
    if (!first_ && t == applied_) return;
    first_ = false;
    applied_ = t;
    TouchControls::instance().setTuning(t);
    applyTuning(t);
}

void TunedControls::onDestroy() { TouchControls::instance().setTuning({}); }

void TunedControls::applyTuning(const ControlTuning& t) {
    for (const Authored& a : authored_) {
        RectTransform* r = a.rect.tryGet();
        if (!r) continue;
        r->anchorMin = a.anchorMin;
        r->anchorMax = a.anchorMax;
        r->pivot = a.pivot;
        r->anchoredPosition = a.position * t.buttonScale;
        r->sizeDelta = a.size * t.buttonScale;
        if (!t.leftHanded) continue;
        // The anchors swap roles so that min stays the smaller: 0.75 to 1 becomes 0 to 0.25.
        r->anchorMin.x = 1 - a.anchorMax.x;
        r->anchorMax.x = 1 - a.anchorMin.x;
        r->pivot.x = 1 - a.pivot.x;
        r->anchoredPosition.x = -r->anchoredPosition.x;
    }
}

}  // namespace nd
