/*
 * Copies an object with all its descendants and brings the copy into the running world. The work
 * takes two passes: cloneTree builds objects and components and notes each pair in a CopyMap, then
 * copyFields fills in the values. References that point inside the original tree are turned to the
 * matching copy, and those that point outside stay as they are. The copy comes to life last, with
 * its fields and pose set.
 */
#include "platform/core/Instantiate.h"

#include <stdexcept>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"

namespace nd {

namespace {

// Original to copy, filled by cloneTree and only read while values are copied.
struct CopyMap {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

GameObject* cloneTree(const GameObject& from, GameObject* parent, World& world, CopyMap& map) {
    GameObject* to = world.createObject(from.name(), parent, false);
    to->setTag(from.tag());
    to->setActive(from.activeSelf());
    to->transform().setLocalPosition(from.transform().localPosition());
    to->transform().setLocalRotation(from.transform().localRotation());
    to->transform().setLocalScale(from.transform().localScale());
    map.objects[&from] = to;
    for (const auto& c : from.components()) {
        if (!c->classInfo().create) {
            Log::get().error("cannot copy component " + c->className() + " of " + from.path());
            // The component gets no entry in the map, so references to it in the copy keep
            // pointing at the original.
            continue;
        }
        Component* copy = to->addComponent(c->classInfo());
        copy->setEnabled(c->enabled());
        map.components[c.get()] = copy;
    }
    for (const GameObject* child : from.children()) cloneTree(*child, to, world, map);
    return to;
}

// Declared ahead because records call copyFields, which calls back here for each field.
void copyValue(const TypeDesc& type, const void* from, void* to, const CopyMap& map);

void copyFields(const std::vector<FieldInfo>& fields, const void* from, void* to,
                const CopyMap& map) {
    for (const FieldInfo& f : fields)
        copyValue(*f.type, f.address(const_cast<void*>(from)), f.address(to), map);
}

void copyValue(const TypeDesc& type, const void* from, void* to, const CopyMap& map) {
    switch (type.kind) {
        case FieldKind::ObjectRef: {
            auto& dst = *static_cast<Ref<GameObject>*>(to);
            dst = *static_cast<const Ref<GameObject>*>(from);
            auto it = map.objects.find(dst.tryGet());
            // An empty reference or one to an object outside the tree is not in the map and keeps
            // the value just copied.
            if (it != map.objects.end()) dst.reset(it->second);
            break;
        }
        case FieldKind::ComponentRef: {
            // The plain copy comes first, so that a component outside the tree stays referenced;
            // only one with a copy is replaced.
            type.copy(from, to);
            auto it = map.components.find(type.getComponentRef(from));
            if (it != map.components.end()) type.assignComponent(to, it->second);
            break;
        }
        case FieldKind::Array: {
            const std::size_t n = type.size(from);
            // The target needs its elements before they can be written, and each goes through
            // copyValue so that references inside arrays are turned as well.
            type.resize(to, n);
            for (std::size_t i = 0; i < n; ++i)
                copyValue(*type.element, type.at(const_cast<void*>(from), i), type.at(to, i), map);
            break;
        }
        case FieldKind::Record:
            copyFields(type.record()->fields, from, to, map);
            break;
        case FieldKind::Event: {
            auto& dst = *static_cast<EventList*>(to);
            dst = *static_cast<const EventList*>(from);
            // Only the object is turned to the copy. The call names its component by class, and
            // that is looked up on the target when the event is raised.
            for (EventCall& call : dst.calls()) {
                auto it = map.objects.find(call.target.tryGet());
                if (it != map.objects.end()) call.target.reset(it->second);
            }
            break;
        }
        default:
            type.copy(from, to);
    }
}

GameObject* copyTree(const GameObject& original, GameObject* parent) {
    World& world = original.world();
    CopyMap map;
    // Built without a parent: if the new parent lies inside the original's own tree, the copy
    // would otherwise turn up among the children still being walked.
    GameObject* root = cloneTree(original, nullptr, world, map);
    // Starts only when the whole tree exists, since a field may refer to an object that comes
    // later in the walk.
    for (const auto& [src, dst] : map.components)
        copyFields(src->classInfo().fields, static_cast<const Component*>(src),
                   static_cast<Component*>(dst), map);
    // Keeps the local pose, so the copy sits under its new parent as the original sits under its
    // own.
    if (parent) root->setParent(parent, false);
    return root;
}

void bringCopyToLife(GameObject* copy) {
    GameObject* parent = copy->parent();
    // Under a parent that is not yet in the scene the copy is left waiting, so its hooks do not
    // run ahead of the tree it belongs to.
    if (!parent || parent->inScene()) copy->world().bringToLife(copy);
}

}  // namespace

GameObject* instantiate(const GameObject& original, GameObject* parent) {
    GameObject* copy = copyTree(original, parent);
    bringCopyToLife(copy);
    return copy;
}

GameObject* instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        GameObject* parent) {
    GameObject* copy = copyTree(original, parent);
    // Position and rotation are world values, so they are set once the parent is in place, and
    // before the copy comes to life so that its first hooks see them.
    copy->transform().setPosition(position);
    copy->transform().setRotation(rotation);
    bringCopyToLife(copy);
    return copy;
}

}  // namespace nd
