#include "game_flow/ModalPanel.h"

#include <algorithm>

#include "game_flow/GameManager.h"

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

bool pausedOver(const Ref<GameObject>& pause) { return pause && pause->activeInHierarchy(); }

bool levelEnding() {
    const GameManager* gm = GameManager::instance.tryGet();
    return gm && gm->ending();
}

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

void ModalPanel::closeAll() {
    relock_ = false;  // the end's panels take the pointer
    std::vector<Ref<ModalPanel>> all = std::move(waiting_);
    waiting_.clear();
    if (isOpen(open_)) all.push_back(open_);
    for (const Ref<ModalPanel>& p : all)
        if (p && !p->gameObject().beingRemoved()) p->gameObject().setActive(false);
}

// Hidden without counting as closed: nothing opens after it.
void ModalPanel::hideQuietly() {
    deferring_ = true;
    gameObject().setActive(false);
    deferring_ = false;
}

// The open one makes way, and comes back first after what comes now.
void ModalPanel::openStepsAside() {
    ModalPanel& before = *open_;
    open_.reset();
    before.hideQuietly();
    waiting_.insert(waiting_.begin(), Ref<ModalPanel>(&before));
}

void ModalPanel::putAside(GameObject& pause) {
    pause_ = &pause;
    if (isOpen(open_)) openStepsAside();
}

void ModalPanel::bringBack() {
    pause_.reset();
    openNext();
}

void ModalPanel::onEnable() {
    if (levelEnding()) {
        // Nothing covers the end's panels: a late ask is dropped.
        std::erase_if(waiting_, [&](const Ref<ModalPanel>& p) { return !p || p.get() == this; });
        hideQuietly();
        return;
    }
    if (isOpen(open_) && open_.get() != this && open_->stepsAside && !stepsAside)
        openStepsAside();
    if ((isOpen(open_) && open_.get() != this) || pausedOver(pause_)) {
        // Its turn comes when the open one closes: hidden until then.
        if (!waiting(gameObject())) waiting_.emplace_back(this);
        hideQuietly();
        return;
    }
    std::erase_if(waiting_, [&](const Ref<ModalPanel>& p) { return !p || p.get() == this; });
    open_ = this;
    if (pointerLocked()) relock_ = true;
    releasePointerLock();
}

void ModalPanel::onDisable() {
    if (deferring_ || open_.get() != this) return;
    open_.reset();
    // Torn down with its screen: what waited goes with it.
    if (gameObject().beingRemoved()) {
        relock_ = false;
        return;
    }
    openNext();
    if (relock_ && !isOpen(open_)) {
        relock_ = false;
        lockPointer();
    }
}

void ModalPanel::openNext() {
    while (!waiting_.empty() && !isOpen(open_) && !pausedOver(pause_)) {
        Ref<ModalPanel> next = waiting_.front();
        waiting_.erase(waiting_.begin());
        if (!next || next->gameObject().beingRemoved()) continue;
        // One whose parent is hidden opens when the parent shows (onEnable), if its turn is free.
        next->gameObject().setActive(true);
    }
}

}  // namespace nd
