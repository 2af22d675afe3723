/*
 * Turns named parameters and triggers into a current state, its pose and its timed events. Each
 * advance moves the pose blend, ages the state and fires the events now due, then looks for a new
 * state: triggers first, then the end of a held state, then the parameters. advance and play both
 * switch through enter, which restarts the state's clock and shows its pose. States are referred
 * to by index into the list, with -1 for none.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Animator) {
    r.field("states", &Animator::states)
        .field("events", &Animator::events)
        .field("poses", &Animator::poses)
        .field("blendTime", &Animator::blendTime);
}

namespace {
// The getters return references, so the answer for no state has to outlive the call.
const std::string kNone;
}

const Animator::Parameter* Animator::find(std::string_view name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? nullptr : &it->second;
}

// Creates the entry on first write, whereas find never does. The three values are separate: setInt
// on a new name leaves its float at 0. Bools and triggers share the flag.
Animator::Parameter& Animator::slot(std::string_view name) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) it = parameters_.emplace(std::string(name), Parameter{}).first;
    return it->second;
}

void Animator::setBool(std::string_view name, bool value) { slot(name).flag = value; }
bool Animator::getBool(std::string_view name) const {
    const Parameter* p = find(name);
    return p && p->flag;
}
void Animator::setInt(std::string_view name, std::int32_t value) { slot(name).integer = value; }
std::int32_t Animator::getInt(std::string_view name) const {
    const Parameter* p = find(name);
    return p ? p->integer : 0;
}
void Animator::setFloat(std::string_view name, float value) { slot(name).real = value; }
float Animator::getFloat(std::string_view name) const {
    const Parameter* p = find(name);
    return p ? p->real : 0;
}
void Animator::setTrigger(std::string_view name) { slot(name).flag = true; }
void Animator::resetTrigger(std::string_view name) {
    if (auto it = parameters_.find(name); it != parameters_.end()) it->second.flag = false;
}
bool Animator::isTriggerSet(std::string_view name) const { return getBool(name); }

const std::string& Animator::currentState() const {
    return current_ >= 0 ? states[std::size_t(current_)].name : kNone;
}

const std::string& Animator::currentPose() const {
    return current_ >= 0 ? states[std::size_t(current_)].shownPose() : kNone;
}

int Animator::indexOf(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return int(i);
    return -1;
}

// States with a trigger are passed over even when their condition is true, since they wait for
// firedTrigger. Defaults get a second pass so that one listed first does not hide a true condition
// further down.
int Animator::parameterChoice() const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (!states[i].conditionBool.empty() && states[i].trigger.empty() &&
            getBool(states[i].conditionBool))
            return int(i);
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].isDefault()) return int(i);
    return -1;
}

// Takes one trigger per call; a second one set in the same frame stays set for a later frame.
int Animator::firedTrigger() {
    for (std::size_t i = 0; i < states.size(); ++i) {
        const AnimatorState& s = states[i];
        if (s.trigger.empty() || !getBool(s.trigger)) continue;
        if (!s.conditionBool.empty() && !getBool(s.conditionBool)) continue;
        resetTrigger(s.trigger);
        return int(i);
    }
    return -1;
}

void Animator::enter(int state, bool held) {
    current_ = state;
    held_ = held && state >= 0;
    // Remembers what the parameters chose on entry, which may differ from the held state. If they
    // chose state 0 while state 3 is held, state 3 stays until the choice is something other than
    // 0.
    choiceWhenHeld_ = held_ ? parameterChoice() : -1;
    stateTime_ = 0;
    // Event times are clamped to 0 or more, so -1 leaves an event at 0 still due.
    eventsDoneUntil_ = -1;
    showPose();
}

void Animator::showPose() {
    const std::string& pose = currentPose();
    // Two states that share a pose switch without restarting the blend.
    if (poseShown_ && pose == shownPose_) return;
    blender_.blendTo(gameObject(), poses, pose, poseShown_ ? blendTime : 0.0f);
    shownPose_ = pose;
    poseShown_ = true;
}

bool Animator::play(std::string_view stateName) {
    const int i = indexOf(stateName);
    if (i < 0) return false;
    enter(i, true);
    // The next advance then counts its dt towards this state. Events at 0 fire from advance, not
    // inside play.
    evaluated_ = true;
    return true;
}

void Animator::advance(float dt) {
    blender_.advance(dt);
    if (current_ >= int(states.size())) enter(-1, false);  // the description shrank
    // The first evaluation after switching on has no state to age, so its dt is not counted.
    if (evaluated_) {
        stateTime_ += dt;
        fireEvents();
        if (!isActiveAndEnabled()) return;  // an event switched it off
    }
    evaluated_ = true;

    // Read after the events, because one of them may have called play.
    const int from = current_;
    if (const int fired = firedTrigger(); fired >= 0) {
        enter(fired, true);
    } else if (held_) {
        const AnimatorState& s = states[std::size_t(current_)];
        // The overshoot is dropped: a state of 1 second left at 1.04 starts its successor at 0.
        if (s.duration > 0 && stateTime_ >= s.duration) {
            // A next that names no state acts like an empty one, and the parameters choose.
            const int next = s.next.empty() ? -1 : indexOf(s.next);
            if (next >= 0)
                enter(next, true);
            else
                enter(parameterChoice(), false);
        } else if (s.duration <= 0 && parameterChoice() != choiceWhenHeld_) {
            enter(parameterChoice(), false);
        }
    } else if (const int choice = parameterChoice(); choice != current_) {
        enter(choice, false);
    }
    // A trigger can restart the state already playing, which leaves current_ equal to from; the -1
    // set by enter then shows that events at 0 are due.
    if (current_ != from || eventsDoneUntil_ < 0) fireEvents();
}

void Animator::fireEvents() {
    if (current_ < 0 || events.empty()) return;
    Ref<Animator> self(this);
    const int playing = current_;
    const float from = eventsDoneUntil_;
    const float to = stateTime_;
    // Stored before any call, so that a re-entry, which sets it back to -1, shows in the check
    // below. The window excludes from and includes to: after a step from 0.1 to 0.2, an event at
    // 0.2 has fired and does not fire again in the next.
    eventsDoneUntil_ = to;
    // Copied because an operation may change the states list.
    const std::string stateName = states[std::size_t(playing)].name;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const float at = std::max(events[i].time, 0.0f);
        if (events[i].state != stateName || at <= from || at > to) continue;
        const AnimationEvent e = events[i];  // the operation may rewrite the list
        e.fire(*this);
        // An operation that re-entered the state or switched this animator off ends the pass.
        if (!self || !isActiveAndEnabled() || current_ != playing || eventsDoneUntil_ != to) return;
    }
}

// Forgets the state but keeps the parameters, so values set earlier take part in the first choice.
void Animator::onEnable() {
    current_ = -1;
    held_ = false;
    stateTime_ = 0;
    eventsDoneUntil_ = -1;
    evaluated_ = false;
    poseShown_ = false;
    if (AnimationSystem* system = AnimationSystem::current()) system->add(this);
}

void Animator::onDisable() {
    if (AnimationSystem* system = AnimationSystem::current()) system->remove(this);
}

}  // namespace nd
