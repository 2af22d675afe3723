/*
 * Holds an object's place in the tree and its components, and tells the World about changes that
 * affect what runs. Changes of the active flag or the parent end in refreshActivation, which works
 * out the effect on the hierarchy. Components come in through attach, which wires them before the
 * World hears of them, and leave through removeComponent, which hands them to the World's
 * graveyard.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"

namespace nd {

namespace {
std::string readableTypeName(std::type_index type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    // __cxa_demangle allocates its result with malloc, so it is copied and then freed here; free
    // accepts the null of a failed call.
    std::free(name);
    return out;
}
}  // namespace

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this),
      life_(std::make_shared<Liveness>()) {
    life_->name = "object '" + name_ + "'";
}

GameObject::~GameObject() { life_->alive = false; }

void GameObject::setName(std::string name) {
    name_ = std::move(name);
    // The handles' label is a copy of the name and has to follow each rename.
    life_->name = "object '" + name_ + "'";
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_.refreshActivation(*this);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_ || removing_) return;
    // Walks up from the new parent. Meeting this object on the way would close a loop, and walks
    // such as path() would then never end.
    for (const GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::get().error("cannot parent " + path() + " under its own descendant");
            return;
        }
    }
    // The world pose has to be read before the parent changes, since it is computed through the
    // parent.
    const Vec3 pos = transform_.position();
    const Quat rot = transform_.rotation();
    const Vec3 scale = transform_.lossyScale();
    world_.detachFromParent(*this);
    world_.reattach(*this, parent);
    transform_.markChanged();
    if (keepWorldPose) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        // The size in the world stays too, as near as a per-axis scale can keep it (exact
        // unless the parents are rotated against an uneven scale).
        const Vec3 above = parent ? parent->transform().lossyScale() : Vec3{1, 1, 1};
        // A world size of 6 under a parent of size 2 gives a local scale of 3. Where the parent's
        // size is 0 there is nothing to divide by, and the world size is used as it is.
        transform_.setLocalScale({above.x != 0 ? scale.x / above.x : scale.x,
                                  above.y != 0 ? scale.y / above.y : scale.y,
                                  above.z != 0 ? scale.z / above.z : scale.z});
    }
    world_.refreshActivation(*this);
}

// Takes one name per turn and goes down to the first child that has it, without trying a later
// child of the same name if the rest of the path fails. Empty parts are skipped, so a//b finds the
// same as a/b.
GameObject* GameObject::findChild(std::string_view nameOrPath) const {
    const GameObject* at = this;
    while (!nameOrPath.empty() && at) {
        const auto slash = nameOrPath.find('/');
        const std::string_view part = nameOrPath.substr(0, slash);
        nameOrPath = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (const GameObject* c : at->children_)
            if (c->name_ == part) {
                next = c;
                break;
            }
        at = next;
    }
    // Still being at the start means the path held no names, as with an empty text or a single
    // slash.
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
    std::string out;
    for (const GameObject* o = this; o; o = o->parent_) out.insert(0, "/" + o->name_);
    return out;
}

Component* GameObject::addComponent(const ClassInfo& info) {
    if (!info.create) throw std::runtime_error("class " + info.name + " cannot be created by name");
    return attach(info.create(), info.type, info.wantsUpdate);
}

Component* GameObject::attach(std::unique_ptr<Component> component, std::type_index type,
                              bool wantsUpdate) {
    Component* c = component.get();
    c->object_ = this;
    // Looked up by exact type. A class not in the registry is added below, so the next component
    // of that type finds the entry.
    c->info_ = ClassRegistry::get().find(type);
    if (!c->info_) {
        // A class without a reflection table (engine-internal or test helper): give it an empty one.
        auto info = std::make_unique<ClassInfo>();
        info->name = readableTypeName(type);
        info->type = type;
        info->isInstance = [type](const Component& x) { return std::type_index(typeid(x)) == type; };
        c->info_ = &ClassRegistry::get().add(std::move(info));
    }
    c->wantsUpdate_ = wantsUpdate;
    c->life_->name = "component " + c->info_->name + " of '" + name_ + "'";
    // Gives the fields whose type supports it their label, for use in messages. The address is
    // taken from a Component pointer, as everywhere fields are reached.
    for (const FieldInfo& f : c->info_->fields)
        if (f.type->setLabel) f.type->setLabel(f.address(static_cast<Component*>(c)), f.label.c_str());
    components_.push_back(std::move(component));
    // Comes last, so the World sees a component that is named, wired and already in the list.
    world_.componentAttached(*c);
    return c;
}

void GameObject::removeComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& p) { return p.get() == component; });
    if (it == components_.end()) return;
    world_.teardownComponent(**it);
    // The memory is kept rather than freed here, so a component that removes itself in its own
    // callback can still return from it.
    world_.componentGraveyard_.push_back(std::move(*it));
    components_.erase(it);
}

Component* GameObject::getComponent(const ClassInfo& info) const {
    for (const auto& c : components_)
        if (info.isInstance && info.isInstance(*c)) return c.get();
    return nullptr;
}

}  // namespace nd
