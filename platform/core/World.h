#pragma once
// The objects of the running game and their lifecycle: creation on first activation, enable and
// disable notifications, the before-first-frame queue, the per-frame list in creation order,
// removal (now, at the end of the frame, or after a delay) and kept objects.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace nd {

class Scheduler;
struct Time;

class World {
public:
    World(Scheduler& scheduler, const Time& time);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A new object. With inScene false it is a tree under construction (a scene being read):
    // nothing of it is created until bringToLife(root).
    GameObject* createObject(std::string name, GameObject* parent = nullptr, bool inScene = true);
    void bringToLife(GameObject* root) { bringToLife(std::vector<GameObject*>{root}); }
    // All trees become findable first, then each is activated in order (a scene load).
    void bringToLife(const std::vector<GameObject*>& roots);

    // Removal at this frame's removal step, or after `delay` seconds of game time.
    void destroy(GameObject* object, float delay = 0);
    // Removal now: onDisable/onDestroy run and its handles read empty at once.
    void destroyImmediate(GameObject* object);
    // The object (moved to the root) survives every scene load.
    void keep(GameObject* object);
    bool isKept(const GameObject* object) const;
    // Removes every object that is not kept, at once.
    void unloadAllButKept();

    // Lookups. Names match exactly; find and findWithTag see only active objects.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findObjectsWithTag(std::string_view tag) const;
    // Every object (active or not) at a '/'-separated path from the root.
    std::vector<GameObject*> resolvePath(std::string_view path) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        visit([&](GameObject& o) {
            if (found || (!includeInactive && !o.activeInHierarchy())) return;
            found = o.getComponent<T>();
        });
        return found;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        visit([&](GameObject& o) {
            if (!includeInactive && !o.activeInHierarchy()) return;
            for (T* t : o.getComponents<T>()) out.push_back(t);
        });
        return out;
    }
    // Depth-first over every object of the running world, roots in creation order.
    void visit(const std::function<void(GameObject&)>& fn) const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }

    // Frame steps, in the order Engine::frame calls them.
    void runStarts();
    void runUpdates();
    void runRemovals();

    // Runs fn behind the exception boundary: an exception becomes one error line naming the
    // object, the component and what was missing, and the caller goes on.
    template <class F>
    static void guarded(const GameObject* object, const Component* component, const char* callback,
                        F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            reportError(object, component, callback, e.what());
        } catch (...) {
            reportError(object, component, callback, "unknown exception");
        }
    }
    static void reportError(const GameObject* object, const Component* component,
                            const char* callback, const char* what);

    Scheduler& scheduler() const { return scheduler_; }
    const Time& time() const { return time_; }

private:
    friend class GameObject;
    friend class Component;

    void refreshActivation(GameObject& object);
    void activateTree(GameObject& object);
    void deactivateTree(GameObject& object);
    void createComponent(Component& c);
    void notifyEnabled(Component& c);
    void notifyDisabled(Component& c);
    void componentEnabledChanged(Component& c);
    void componentAttached(Component& c);
    void teardownComponent(Component& c);
    void teardown(GameObject& object);
    void teardownTree(GameObject& object);
    void detachFromParent(GameObject& object);
    void reattach(GameObject& object, GameObject* parent);
    void free(GameObject& object);
    void freeGraveyard();

    Scheduler& scheduler_;
    const Time& time_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> updateList_;  // creation order; null where removed
    std::size_t updateHoles_ = 0;
    std::vector<Ref<Component>> startQueue_;
    struct PendingRemoval {
        Ref<GameObject> object;
        double at;
    };
    std::vector<PendingRemoval> removals_;
    std::vector<GameObject*> graveyard_;  // torn down, freed at the removal step
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
};

}  // namespace nd
