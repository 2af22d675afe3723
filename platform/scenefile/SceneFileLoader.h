#pragma once
// Reads scene files into a world.
//
// A scene file is `{ "objects": [OBJECT, ...] }`; an OBJECT has a name and optionally a tag, an
// active flag, a transform (position, Euler rotation in degrees, scale), components (class,
// enabled flag, field values by name) and children. In place of an object a prefab instance
// `{ "prefab": NAME, ... }` places `scenes/prefabs/NAME.json`, with its own name, tag, active
// flag and transform, overrides of objects inside it and children appended under its root.
//
// References are paths. An absolute path ('/'-first) starts at the scene root; in a prefab file
// a relative path starts at that prefab instance's root, in a scene file at the scene root.
// They are resolved once the whole scene is built, so they may point forward, and they see
// only the objects of this scene (never kept objects already in the world). A path that
// matches more than one object is an error.
//
// Objects are built as a tree under construction and not brought to life: the SceneManager
// does that. Reading goes on after an error, skipping the bad value or component, so one pass
// reports every problem; an error repeated (a prefab placed twice) is reported once.
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/scenefile/SceneError.h"

namespace nd {

class GameObject;
class SceneLibrary;
class World;

class SceneFileLoader {
public:
    // Prefabs come from `library`; errors are appended to `errors`.
    SceneFileLoader(World& world, const SceneLibrary& library, std::vector<SceneError>& errors);

    // False, with nothing built, when the file cannot be read or is not JSON. Error lines name
    // the file as passed.
    bool loadFile(const std::filesystem::path& file);
    // `file` names the text in error lines.
    bool loadText(std::string_view file, std::string_view text);
    // One instance of a prefab at the root, as a scene holding only that instance builds it.
    bool loadPrefab(std::string_view name);

    // The root objects the last load built, in file order.
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    void dropRepeatedErrors(std::size_t from);

    World& world_;
    const SceneLibrary& library_;
    std::vector<SceneError>& errors_;
    std::vector<GameObject*> roots_;
};

bool loadSceneFile(const std::filesystem::path& file, World& world,
                   std::vector<SceneError>& errors, const SceneLibrary& library);
bool loadSceneText(std::string_view file, std::string_view text, World& world,
                   std::vector<SceneError>& errors, const SceneLibrary& library);

}  // namespace nd
