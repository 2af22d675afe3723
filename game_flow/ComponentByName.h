#pragma once
// A component of another part of the game used through the names its reflection table answers:
// an operation to run, an object field to read or show, a flag, a count or a speed to read or
// set. The caller names the member instead of including the class, so it builds without it and
// keeps working whichever class of that name a scene carries. Every use of an empty handle does
// nothing and reads zero or null; a member name (or kind) the class does not have is the caller's
// own fault and throws, so the test of every hook catches it.
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nd {

class GameObject;

class ComponentByName {
public:
    ComponentByName() = default;
    // `callLabel` names the caller in the error line of a failing operation.
    explicit ComponentByName(Component* component, const char* callLabel = "call by name")
        : component_(component), callLabel_(callLabel) {}

    // The first created component of class `className` on an active object of the current
    // engine's world; empty when there is none.
    static ComponentByName live(std::string_view className, const char* callLabel = "call by name");

    explicit operator bool() const { return component_.tryGet() != nullptr; }
    Component* component() const { return component_.tryGet(); }

    // Runs an operation as a scene event would: behind the exception boundary, so a fault in it
    // is one error line and the caller goes on.
    void call(std::string_view operation) const;
    void call(std::string_view operation, int argument) const;
    // Switches the component's per-frame step.
    void setEnabled(bool on) const;

    // An object field (null when unset or empty).
    GameObject* object(std::string_view field) const;
    // Shows or hides the object a field refers to; nothing when the field is unset.
    void setActive(std::string_view field, bool active) const;
    // Points an object field at `object` (null empties it).
    void setObject(std::string_view field, GameObject* object) const;

    bool getBool(std::string_view field) const;
    void setBool(std::string_view field, bool value) const;
    int getInt(std::string_view field) const;
    void setInt(std::string_view field, int value) const;
    float getFloat(std::string_view field) const;
    void setFloat(std::string_view field, float value) const;

private:
    Ref<Component> component_;
    const char* callLabel_ = "call by name";
};

}  // namespace nd
