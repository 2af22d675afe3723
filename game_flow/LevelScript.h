#pragma once
// How the components every level shares (the player's interactions, the neighbour's reactions,
// the world triggers, the hints) reach the script of one level. They never include a level
// script: they name its class and the operation or field they want, and the script's own
// reflection table answers. A lookup is empty unless that level is the one being played and its
// script is alive; every use of an empty lookup does nothing, and reads give zero or null. So a
// hook for a level whose script is not built yet is harmless.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nd {

class GameObject;

// The current level number (Preferences.Instance's Level), or 0 when no progress is loaded.
int currentLevel();

class LevelScript {
public:
    // The live script of class `className` when `level` is the current level; empty otherwise.
    static LevelScript find(int level, std::string_view className);
    // The live script of class `className`, whatever the current level.
    static LevelScript any(std::string_view className);

    // A level script enrolls when it sets its class-wide instance; it leaves on its own when it
    // is destroyed (the lookup holds a handle that reads empty then).
    static void enroll(Component& script);

    explicit operator bool() const { return script_ != nullptr; }
    Component* component() const { return script_; }

    // Runs an operation as a scene event would: behind the exception boundary, so a fault in it
    // is one error line and the caller goes on.
    void call(std::string_view operation) const;
    void call(std::string_view operation, int argument) const;

    // An object field of the script (null when unset or empty).
    GameObject* object(std::string_view field) const;
    // Shows or hides the object a field refers to; nothing when the field is unset.
    void setActive(std::string_view field, bool active) const;

    bool getBool(std::string_view field) const;
    void setBool(std::string_view field, bool value) const;
    int getInt(std::string_view field) const;
    void setInt(std::string_view field, int value) const;
    float getFloat(std::string_view field) const;
    void setFloat(std::string_view field, float value) const;

private:
    explicit LevelScript(Component* script) : script_(script) {}
    void* fieldAddress(std::string_view field, int kind) const;

    Component* script_ = nullptr;
};

}  // namespace nd
