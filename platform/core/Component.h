#pragma once
// Base of every component. The engine calls the lifecycle hooks in the order the engine rules
// fix (see Engine.h for the frame order):
//   awake      when the object first becomes active in the hierarchy (creation)
//   onEnable   each time the component becomes enabled while its object is active
//   start      once, before the first update
//   update     every frame while enabled and active in the hierarchy
//   onDisable  when the component or its object stops being enabled/active
//   onDestroy  when the component or its object is removed (only if it was created)
// Contact hooks reach every component of an active object, enabled or not.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Contact.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace nd {

class GameObject;
class Transform;
struct ClassInfo;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onTriggerEnter(const Contact&) {}
    virtual void onTriggerStay(const Contact&) {}
    virtual void onTriggerExit(const Contact&) {}
    virtual void onCollisionEnter(const Contact&) {}
    virtual void onParticleCollision(const Contact&) {}

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    const ClassInfo& classInfo() const { return *info_; }
    const std::string& className() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool created() const { return created_; }

    // Waiting sequences. The sequence runs at once up to its first wait; it belongs to this
    // component's object and stops when that object is deactivated or removed.
    SequenceId startSequence(Sequence sequence);
    void stopSequence(SequenceId id);
    void stopAllSequences();

    // Timed calls of this component's operations by name, counted in game time.
    void invoke(std::string_view operation, float delay);
    void invokeRepeating(std::string_view operation, float delay, float interval);
    void cancelInvoke();
    void cancelInvoke(std::string_view operation);
    bool isInvoking(std::string_view operation) const;

    const std::shared_ptr<Liveness>& liveness() const { return life_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* object_ = nullptr;
    const ClassInfo* info_ = nullptr;
    std::shared_ptr<Liveness> life_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // onEnable delivered without a matching onDisable
    bool wantsUpdate_ = false;
    std::size_t updateSlot_ = 0;
};

}  // namespace nd
