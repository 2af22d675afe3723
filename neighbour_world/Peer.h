#pragma once
// A component of another part of the game reached by its class name and the names of its
// members, as its reflection table answers them: the player's interactions and controller, the
// neighbour's brain, the dialogs and hints. The verbs (throws, shots, reactions, world triggers)
// only ever switch a flag, set a speed or call an operation on these, so they need no more than
// the names, and they keep working whichever of those classes a scene carries. Every use of an
// empty peer does nothing and reads zero or null; a member name the class does not have is the
// caller's fault and throws (the name test of every hook catches it).
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nd {

class GameObject;
class World;

class Peer {
public:
    Peer() = default;
    explicit Peer(Component* component) : component_(component) {}

    // The component of that class on `object` itself.
    static Peer on(const GameObject* object, std::string_view className);
    // The component of that class on `object` or the nearest of its parents.
    static Peer above(const GameObject* object, std::string_view className);
    // The first created component of that class on an active object of the running world
    // (each of these classes has one live component in a level: its class-wide instance).
    static Peer find(const World& world, std::string_view className);

    explicit operator bool() const { return component_.tryGet() != nullptr; }
    Component* component() const { return component_.tryGet(); }

    // Runs an operation as a scene event would, behind the exception boundary.
    void call(std::string_view operation) const;
    // Switches the component's per-frame step.
    void setEnabled(bool on) const;

    GameObject* object(std::string_view field) const;
    void setActive(std::string_view field, bool active) const;
    bool getBool(std::string_view field) const;
    void setBool(std::string_view field, bool value) const;
    int getInt(std::string_view field) const;
    void setInt(std::string_view field, int value) const;
    float getFloat(std::string_view field) const;
    void setFloat(std::string_view field, float value) const;

private:
    void* fieldAddress(Component& c, std::string_view field, int kind) const;

    Ref<Component> component_;
};

}  // namespace nd
