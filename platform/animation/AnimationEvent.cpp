/*
 * Carries out one timed call, looking the operation up by name at the moment it fires. fire picks
 * the receiving object; a class name then selects a single component, while an empty one tries the
 * components that have the operation. A lookup that finds nothing throws, and the guard in fire
 * encloses it.
 */
#include "platform/animation/AnimationEvent.h"

#include <stdexcept>

#include "platform/core/World.h"

namespace nd {

namespace {
void callOnClass(GameObject& target, const std::string& className, const std::string& op) {
    const ClassInfo* info = ClassRegistry::get().find(className);
    if (!info) throw std::runtime_error("no class '" + className + "'");
    Component* c = target.getComponent(*info);
    if (!c) throw MissingReference("missing component " + className + " on " + target.path());
    callOperation(*c, op);
}

void callOnEvery(GameObject& target, const std::string& op) {
    Ref<GameObject> alive(&target);
    bool called = false;
    // Handles, not the live list: an operation may add or remove components.
    std::vector<Ref<Component>> refs;
    for (const auto& c : target.components()) refs.emplace_back(c.get());
    for (const Ref<Component>& ref : refs) {
        Component* c = ref.tryGet();
        // An earlier call in this loop may have destroyed the component, so its handle is resolved
        // again just before use.
        if (!c || !c->created() || !c->classInfo().op(op)) continue;
        // Set before the call, so an operation that throws still counts as found.
        called = true;
        World::guarded(&target, c, op.c_str(), [&] { callOperation(*c, op); });
        // The call may have destroyed the target, which the next round would use.
        if (!alive) return;
    }
    if (!called) throw std::runtime_error("no component of " + target.path() + " has '" + op + "'");
}
}  // namespace

void AnimationEvent::fire(Component& animator) const {
    GameObject* where = target.tryGet();
    if (!where) where = &animator.gameObject();
    World::guarded(&animator.gameObject(), &animator, "animation event", [&] {
        if (className.empty())
            callOnEvery(*where, operation);
        else
            callOnClass(*where, className, operation);
    });
}

void AnimationEvent::reflect(RecordBuilder<AnimationEvent>& r) {
    r.field("state", &AnimationEvent::state)
        .field("time", &AnimationEvent::time)
        .field("operation", &AnimationEvent::operation)
        .field("target", &AnimationEvent::target)
        .field("class", &AnimationEvent::className);
}

}  // namespace nd
