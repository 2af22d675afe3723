#pragma once
// The objects of one scene being read, by '/'-separated path from the scene root, for resolving
// the references of its files once the whole tree is built. Only this scene's objects are
// indexed: kept objects already in the world are not reachable from a scene file.
//
// Each object is indexed under its parent and its own name, so the index grows with the number
// of objects, not with the length of their paths; a lookup walks the path's names.
#include <cstddef>
#include <functional>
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
    // The path of an indexed object ("/Level07/Doors").
    std::string pathOf(const GameObject& object) const;

    // `path` with empty parts dropped, starting with '/' ("/" for no parts at all).
    static std::string normalise(std::string_view path);

private:
    struct Key {
        const GameObject* parent;  // nullptr for a root
        std::string_view name;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.parent) * 31 + std::hash<std::string_view>()(k.name);
        }
    };

    std::unordered_multimap<Key, GameObject*, KeyHash> byName_;
};

}  // namespace nd
