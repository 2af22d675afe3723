#pragma once
// What every level script does to its level: show and hide the objects its fields refer to,
// switch outlines, move the neighbour, set the neighbour's chase distances and first patrol goals. Each call is a step
// of its own behind the exception boundary, so missing scene content (a field the scene left
// unset, an object without the component the step needs) is one error line naming the script's
// object, its class and the field, and the script goes on with its next step.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace nd::staging {

// Runs one step of `script`'s operation `operation` behind the exception boundary.
template <class F>
void step(Component& script, const char* operation, F&& fn) {
    World::guarded(&script.gameObject(), &script, operation, std::forward<F>(fn));
}

// The component of type T (named `className` in the error) on the object of a field; throws,
// naming the field and the object, when the object has none.
template <class T>
T& componentOn(const Ref<GameObject>& object, const char* className) {
    T* c = object->template getComponent<T>();
    if (!c)
        throw std::runtime_error(std::string(object.label() ? object.label() : "object") + ": " +
                                 object->path() + " has no " + className);
    return *c;
}

// Shows or hides the object of a field.
void show(Component& script, const char* operation, const Ref<GameObject>& object, bool on);

// Shows (on) or hides (off) the objects of several fields, in the order given.
template <class... Objects>
void on(Component& script, const char* operation, const Objects&... objects) {
    (show(script, operation, objects, true), ...);
}
template <class... Objects>
void off(Component& script, const char* operation, const Objects&... objects) {
    (show(script, operation, objects, false), ...);
}

// Shows dialog `n` (1 to 4) of the level being played.
void dialog(Component& script, const char* operation, int n);

// Switches the outline highlight on the object of a field.
void outline(Component& script, const char* operation, const Ref<GameObject>& object, bool on);

// Moves `object` to the position and rotation of `marker`.
void moveTo(Component& script, const char* operation, const Ref<GameObject>& object,
            const Ref<GameObject>& marker);

// Sets chase_Distance and current_Chase_Distance of the neighbour AI on `enemy`.
void setChaseDistances(Component& script, const char* operation, const Ref<GameObject>& enemy,
                       float distance);

// Puts out every light on the object of a field and below it, with the glare and the glowing
// parts (bulb, shade) of the lamps among them.
void putOut(Component& script, const char* operation, const Ref<GameObject>& object);

// Takes the item out of the player's hand: its hand model goes and the hands hold nothing.
void emptyHand(Component& script, const char* operation);

// Sets the neighbour's first patrol goals (NeighbourAi.patrolPoints): the markers, in order.
void setPatrolPoints(Component& script, const char* operation, const Ref<GameObject>& enemy,
                     const std::vector<Ref<GameObject>>& points);

}  // namespace nd::staging
