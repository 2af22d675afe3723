/*
 * The part of a component that reaches out to its object, the world and the scheduler. Sequences
 * and timed calls are not kept here: each request goes to the world's scheduler with this
 * component as its owner. Those calls need object_, which GameObject sets while attaching, so they
 * cannot be used in a constructor.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scheduler.h"
#include "platform/core/World.h"

namespace nd {

Component::Component() : life_(std::make_shared<Liveness>()) {}

// The Liveness block is shared and can outlive the component, so whoever still holds it can read
// that the component is gone.
Component::~Component() { life_->alive = false; }

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::className() const { return info_->name; }

void Component::setEnabled(bool on) {
    // Setting the same value again tells the world nothing. Before attachment only the flag
    // changes.
    if (enabled_ == on) return;
    enabled_ = on;
    if (object_) object_->world().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy();
}

SequenceId Component::startSequence(Sequence sequence) {
    return object_->world().scheduler().start(*this, std::move(sequence));
}

void Component::stopSequence(SequenceId id) { object_->world().scheduler().stop(id); }

void Component::stopAllSequences() { object_->world().scheduler().stopAll(*this); }

void Component::invoke(std::string_view operation, float delay) {
    // An interval of 0 marks a single call; invokeRepeating passes its own.
    object_->world().scheduler().invoke(*this, operation, delay, 0);
}

void Component::invokeRepeating(std::string_view operation, float delay, float interval) {
    object_->world().scheduler().invoke(*this, operation, delay, interval);
}

void Component::cancelInvoke() { object_->world().scheduler().cancelInvoke(*this); }

void Component::cancelInvoke(std::string_view operation) {
    object_->world().scheduler().cancelInvoke(*this, operation);
}

bool Component::isInvoking(std::string_view operation) const {
    return object_->world().scheduler().isInvoking(*this, operation);
}

}  // namespace nd
