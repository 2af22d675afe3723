#pragma once
// Builds the object trees of one scene in two passes. The first creates objects and components
// (scene objects, prefab instances with their overrides) and queues every field value; the second
// writes the values in the order they were read, once the whole tree exists, so references may
// point forward and an override's value replaces the prefab's.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scenefile/FieldValueReader.h"
#include "platform/scenefile/JsonReader.h"

namespace nd {

class Component;
class GameObject;
class SceneLibrary;
class World;
struct FieldInfo;

class SceneBuilder {
public:
    SceneBuilder(World& world, const SceneLibrary& library, std::vector<SceneError>& errors);
    ~SceneBuilder();

    // First pass over a scene file: `{ "objects": [...] }`. False when the document is not an
    // object at all.
    bool buildScene(const SceneDocument& doc);
    // First pass for one instance of a prefab at the root. False when it cannot be read.
    bool buildPrefab(std::string_view name);
    // Second pass.
    void finish();

    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    // Where the values of a file go: `base` is the object its relative paths start from. With
    // `rootIsBase` the next object created (a prefab's root) becomes the base.
    struct Scope {
        const SceneDocument* doc = nullptr;
        GameObject* base = nullptr;
        bool rootIsBase = false;
    };
    struct Assignment {
        Component* component;
        const FieldInfo* field;
        const Json* value;
        ValueScope scope;
    };
    struct Prefab {
        bool found = false;
        std::unique_ptr<SceneDocument> doc;
        const Json* object = nullptr;  // null when the file is unusable (already reported)
    };

    void keepWithinRange(const FieldInfo& field, void* address, const Json& value,
                         const SceneDocument& doc);
    GameObject* buildNode(const Json& node, GameObject* parent, Scope scope);
    GameObject* buildObject(const Json& node, GameObject* parent, Scope scope);
    GameObject* buildInstance(const Json& node, GameObject* parent, Scope scope);
    GameObject* instantiatePrefab(const Json& nameNode, GameObject* parent, const Scope& scope);
    void buildComponent(const Json& node, GameObject& object, const Scope& scope);
    void buildChildren(const Json& node, GameObject& object, const Scope& scope);
    void applyCommon(const Json& node, GameObject& object, const SceneDocument& doc);
    void applyTransform(const Json& node, GameObject& object, const SceneDocument& doc);
    void applyOverride(const Json& node, GameObject& root, const Scope& scope);
    void overrideComponents(const Json& node, GameObject& target, const Scope& scope);
    GameObject* findUnder(GameObject& root, const Json& pathNode, const SceneDocument& doc);
    void queueFields(const Json& fields, Component& component, const Scope& scope);
    const Prefab& prefab(const std::string& name);
    void reportRepeatedKeys(const SceneDocument& doc);
    // False (after one error) once the scene has grown past its limits; nothing more is built.
    bool withinLimits(const Json& node, const SceneDocument& doc);
    std::string expansionChain() const;

    World& world_;
    const SceneLibrary& library_;
    JsonReader json_;
    std::vector<GameObject*> roots_;
    std::vector<Assignment> assignments_;
    std::map<std::string, Prefab, std::less<>> prefabs_;
    std::vector<std::string> expanding_;  // prefabs being built, outermost first
    std::size_t objects_ = 0;             // objects built so far
    std::size_t depth_ = 0;               // objects open around the one being built
    bool overLimit_ = false;
};

}  // namespace nd
