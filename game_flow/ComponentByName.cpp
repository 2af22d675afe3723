/*
 * Finds a live component by class name and reaches its members through the reflection table.
 * Operations run inside World::guarded, while field access goes through one checked helper that
 * turns the reflected address into a typed reference. Each access first resolves the handle again,
 * so a component that has gone away gives the empty result instead of a stale pointer.
 */
#include "game_flow/ComponentByName.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"

namespace nd {

namespace {

// The reflected field of the wanted kind.
template <class T>
T& field(Component& c, std::string_view name, FieldKind kind) {
    // The kind must match before the cast below, because the address is untyped: reading an Int
    // field as a float would reinterpret its bytes. The exception is raised outside
    // World::guarded, so it reaches the caller.
    const FieldInfo* info = c.classInfo().field(name);
    if (!info || info->type->kind != kind)
        throw std::logic_error(c.className() + " has no field " + std::string(name) +
                               " of kind " + std::to_string(int(kind)));
    return *static_cast<T*>(info->address(&c));
}

}  // namespace

ComponentByName ComponentByName::live(std::string_view className, const char* callLabel) {
    const ClassInfo* info = ClassRegistry::get().find(className);
    Component* found = nullptr;
    // A class name the registry does not know leaves the handle empty, just like a class with no
    // live component.
    if (info)
        Engine::current().world().visit([&](GameObject& o) {
            // The visit is not stopped early, so once something is found the remaining objects are
            // passed over and the first match is kept.
            if (found || !o.activeInHierarchy()) return;
            for (const auto& c : o.components())
                if (!found && c->created() && info->isInstance(*c)) found = c.get();
        });
    return ComponentByName(found, callLabel);
}

void ComponentByName::call(std::string_view operation) const {
    Component* c = component();
    if (!c) return;
    // The component's object and the call label go along so that a fault can be reported against
    // them.
    World::guarded(&c->gameObject(), c, callLabel_, [&] { callOperation(*c, operation); });
}

void ComponentByName::call(std::string_view operation, int argument) const {
    Component* c = component();
    if (!c) return;
    World::guarded(&c->gameObject(), c, callLabel_,
                   [&] { callOperation(*c, operation, argument); });
}

void ComponentByName::setEnabled(bool on) const {
    if (Component* c = component()) c->setEnabled(on);
}

GameObject* ComponentByName::object(std::string_view name) const {
    Component* c = component();
    return c ? field<Ref<GameObject>>(*c, name, FieldKind::ObjectRef).tryGet() : nullptr;
}

void ComponentByName::setActive(std::string_view name, bool active) const {
    if (GameObject* o = object(name)) o->setActive(active);
}

void ComponentByName::setObject(std::string_view name, GameObject* object) const {
    if (Component* c = component()) field<Ref<GameObject>>(*c, name, FieldKind::ObjectRef) = object;
}

bool ComponentByName::getBool(std::string_view name) const {
    Component* c = component();
    // The handle is tested first, so a wrong field name throws only when there is a component to
    // look it up on; an empty handle reads false.
    return c && field<bool>(*c, name, FieldKind::Bool);
}
void ComponentByName::setBool(std::string_view name, bool value) const {
    if (Component* c = component()) field<bool>(*c, name, FieldKind::Bool) = value;
}
int ComponentByName::getInt(std::string_view name) const {
    Component* c = component();
    return c ? field<std::int32_t>(*c, name, FieldKind::Int) : 0;
}
void ComponentByName::setInt(std::string_view name, int value) const {
    if (Component* c = component()) field<std::int32_t>(*c, name, FieldKind::Int) = value;
}
float ComponentByName::getFloat(std::string_view name) const {
    Component* c = component();
    return c ? field<float>(*c, name, FieldKind::Float) : 0.0f;
}
void ComponentByName::setFloat(std::string_view name, float value) const {
    if (Component* c = component()) field<float>(*c, name, FieldKind::Float) = value;
}

}  // namespace nd
