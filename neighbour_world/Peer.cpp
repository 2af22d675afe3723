#include "neighbour_world/Peer.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"

namespace nd {

Peer Peer::on(const GameObject* object, std::string_view className) {
    if (!object) return Peer();
    for (const auto& c : object->components())
        if (c->created() && c->className() == className) return Peer(c.get());
    return Peer();
}

Peer Peer::above(const GameObject* object, std::string_view className) {
    for (const GameObject* o = object; o; o = o->parent())
        if (Peer p = on(o, className)) return p;
    return Peer();
}

Peer Peer::find(const World& world, std::string_view className) {
    Component* found = nullptr;
    world.visit([&](GameObject& o) {
        if (found || !o.activeInHierarchy()) return;
        if (Peer p = on(&o, className)) found = p.component();
    });
    return Peer(found);
}

void Peer::call(std::string_view operation) const {
    Component* c = component();
    if (!c) return;
    World::guarded(&c->gameObject(), c, "peer call", [&] { callOperation(*c, operation); });
}

void Peer::setEnabled(bool on) const {
    if (Component* c = component()) c->setEnabled(on);
}

void* Peer::fieldAddress(Component& c, std::string_view field, int kind) const {
    const FieldInfo* info = c.classInfo().field(field);
    if (!info || int(info->type->kind) != kind)
        throw std::logic_error(c.className() + " has no field " + std::string(field) +
                               " of kind " + std::to_string(kind));
    return info->address(&c);
}

GameObject* Peer::object(std::string_view field) const {
    Component* c = component();
    if (!c) return nullptr;
    return static_cast<Ref<GameObject>*>(fieldAddress(*c, field, int(FieldKind::ObjectRef)))
        ->tryGet();
}

void Peer::setActive(std::string_view field, bool active) const {
    if (GameObject* o = object(field)) o->setActive(active);
}

template <class T>
static T* slot(void* p) {
    return static_cast<T*>(p);
}

bool Peer::getBool(std::string_view field) const {
    Component* c = component();
    return c && *slot<bool>(fieldAddress(*c, field, int(FieldKind::Bool)));
}
void Peer::setBool(std::string_view field, bool value) const {
    if (Component* c = component()) *slot<bool>(fieldAddress(*c, field, int(FieldKind::Bool))) = value;
}
int Peer::getInt(std::string_view field) const {
    Component* c = component();
    return c ? *slot<std::int32_t>(fieldAddress(*c, field, int(FieldKind::Int))) : 0;
}
void Peer::setInt(std::string_view field, int value) const {
    if (Component* c = component())
        *slot<std::int32_t>(fieldAddress(*c, field, int(FieldKind::Int))) = value;
}
float Peer::getFloat(std::string_view field) const {
    Component* c = component();
    return c ? *slot<float>(fieldAddress(*c, field, int(FieldKind::Float))) : 0.0f;
}
void Peer::setFloat(std::string_view field, float value) const {
    if (Component* c = component())
        *slot<float>(fieldAddress(*c, field, int(FieldKind::Float))) = value;
}

}  // namespace nd
