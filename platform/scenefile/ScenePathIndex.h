#pragma once
// The objects of one scene being read, by '/'-separated path from the scene root, for resolving
// the references of its files once the whole tree is built. Only this scene's objects are
// indexed: kept objects already in the world are not reachable from a scene file.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nd {

class GameObject;

class ScenePathIndex {
public:
    explicit ScenePathIndex(const std::vector<GameObject*>& roots);

    struct Match {
        GameObject* first = nullptr;
        std::size_t count = 0;  // more than one: the path is ambiguous
    };
    // `path` from the scene root; empty parts ("a//b", a leading '/') are ignored.
    Match find(std::string_view path) const;
    // The indexed path of an object ("/Level07/Doors").
    const std::string& pathOf(const GameObject& object) const;

    // `path` with empty parts dropped, starting with '/' ("/" for no parts at all).
    static std::string normalise(std::string_view path);

private:
    void add(GameObject& object, const std::string& parentPath);

    std::unordered_map<std::string, Match> byPath_;
    std::unordered_map<const GameObject*, std::string> pathOf_;
};

}  // namespace nd
