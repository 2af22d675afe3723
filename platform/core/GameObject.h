#pragma once
// A scene object: name, tag, active flag, place in the hierarchy, transform and components.
// Objects are owned by the World; everything else holds raw pointers for the length of a call
// or Ref<GameObject> handles across frames.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace nd {

class World;
struct ClassInfo;

class GameObject {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    // False once removed (the handle to it reads empty).
    bool alive() const { return life_->alive; }
    // Part of the running world (not a tree still being read or copied).
    bool inScene() const { return inScene_; }
    // Torn down (removed, or its screen unloaded) and waiting to be freed.
    bool beingRemoved() const { return removing_; }

    GameObject* parent() const { return parent_; }
    void setParent(GameObject* parent, bool keepWorldPose = true);
    const std::vector<GameObject*>& children() const { return children_; }
    // Direct child by name, or a '/'-separated path of names below this object.
    GameObject* findChild(std::string_view nameOrPath) const;
    // '/'-separated names from the scene root, starting with '/'.
    std::string path() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <class T>
    T* addComponent() {
        constexpr bool wantsUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
        return static_cast<T*>(attach(std::make_unique<T>(), typeid(T), wantsUpdate));
    }
    Component* addComponent(const ClassInfo& info);
    // Immediate: onDisable/onDestroy run now, the component's handles read empty.
    void removeComponent(Component* component);

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (GameObject* child : children_)
            if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    Component* getComponent(const ClassInfo& info) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    const std::shared_ptr<Liveness>& liveness() const { return life_; }

private:
    friend class World;
    Component* attach(std::unique_ptr<Component> component, std::type_index type,
                      bool wantsUpdate);

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool inScene_ = false;      // part of the running world (not a tree still being loaded)
    bool kept_ = false;         // survives scene loads
    bool removing_ = false;     // torn down, waiting to be freed
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<Liveness> life_;
    std::size_t storeSlot_ = 0;
};

}  // namespace nd
