#include "game_flow/ModalPanel.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/services/PointerLock.h"

namespace nd {

ND_COMPONENT(ModalPanel) {
    r.field("stepsAside", &ModalPanel::stepsAside)
        .op("Show", &ModalPanel::Show)
        .op("Hide", &ModalPanel::Hide);
}

namespace {

bool isOpen(const Ref<ModalPanel>& p) { return p && p->gameObject().activeInHierarchy(); }

}  // namespace

void ModalPanel::show(GameObject& panel) {
    if (!panel.getComponent<ModalPanel>()) panel.addComponent<ModalPanel>();
    panel.setActive(true);  // opens, or waits (onEnable)
}

void ModalPanel::hide(GameObject& panel) {
    std::erase_if(waiting_, [&](const Ref<ModalPanel>& p) {
        return !p || &p->gameObject() == &panel;
    });
    panel.setActive(false);
}

bool ModalPanel::anyOpen() { return isOpen(open_); }

GameObject* ModalPanel::openPanel() { return anyOpen() ? &open_->gameObject() : nullptr; }

bool ModalPanel::waiting(const GameObject& panel) {
    return std::any_of(waiting_.begin(), waiting_.end(), [&](const Ref<ModalPanel>& p) {
        return p && &p->gameObject() == &panel;
    });
}

void ModalPanel::onEnable() {
    if (isOpen(open_) && open_.get() != this && open_->stepsAside && !stepsAside) {
        // The open one makes way, and comes back first after this one.
        ModalPanel& before = *open_;
        open_.reset();
        before.deferring_ = true;
        before.gameObject().setActive(false);
        before.deferring_ = false;
        waiting_.insert(waiting_.begin(), Ref<ModalPanel>(&before));
    }
    if (isOpen(open_) && open_.get() != this) {
        // Its turn comes when the open one closes: hidden until then.
        if (!waiting(gameObject())) waiting_.emplace_back(this);
        deferring_ = true;
        gameObject().setActive(false);
        deferring_ = false;
        return;
    }
    std::erase_if(waiting_, [&](const Ref<ModalPanel>& p) { return !p || p.get() == this; });
    open_ = this;
    releasePointerLock();
}

void ModalPanel::onDisable() {
    if (deferring_ || open_.get() != this) return;
    open_.reset();
    // Torn down with its screen: what waited goes with it.
    if (gameObject().beingRemoved()) return;
    openNext();
}

void ModalPanel::openNext() {
    while (!waiting_.empty() && !isOpen(open_)) {
        Ref<ModalPanel> next = waiting_.front();
        waiting_.erase(waiting_.begin());
        if (!next || next->gameObject().beingRemoved()) continue;
        // One whose parent is hidden opens when the parent shows (onEnable), if its turn is free.
        next->gameObject().setActive(true);
    }
}

}  // namespace nd
