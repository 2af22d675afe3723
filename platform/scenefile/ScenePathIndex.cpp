/*
 * Indexes a finished object tree by parent and name, then resolves a path one name at a time from
 * the roots. The keys hold views of the objects' names and plain pointers, so the objects must
 * outlive the index and not be renamed or moved to another parent while it is in use.
 */
#include "platform/scenefile/ScenePathIndex.h"

#include "platform/core/GameObject.h"

namespace nd {

ScenePathIndex::ScenePathIndex(const std::vector<GameObject*>& roots) {
    // Filled in reverse so that objects come off the end in their given order; an explicit stack
    // spares the call stack in deep trees.
    std::vector<GameObject*> todo(roots.rbegin(), roots.rend());
    while (!todo.empty()) {
        GameObject* object = todo.back();
        todo.pop_back();
        byName_.emplace(Key{object->parent(), object->name()}, object);
        const auto& children = object->children();
        todo.insert(todo.end(), children.rbegin(), children.rend());
    }
}

// "Level07//Doors/" becomes "/Level07/Doors".
std::string ScenePathIndex::normalise(std::string_view path) {
    std::string out;
    out.reserve(path.size() + 1);
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (!part.empty()) (out += '/') += part;
    }
    return out.empty() ? "/" : out;
}

// Follows every match at each step, as siblings may share a name. With two roots "A", "A/B" counts
// 2 if both hold a "B", but 1 if only one does: a repeated ancestor alone is not ambiguous.
ScenePathIndex::Match ScenePathIndex::find(std::string_view path) const {
    std::vector<const GameObject*> at{nullptr};  // the scene root
    std::vector<GameObject*> found;
    bool any = false;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        any = true;
        found.clear();
        for (const GameObject* parent : at) {
            const auto [from, to] = byName_.equal_range(Key{parent, part});
            for (auto it = from; it != to; ++it) found.push_back(it->second);
        }
        if (found.empty()) return {};
        at.assign(found.begin(), found.end());
    }
    // A path without names means the scene root, which is no object, and `found` is empty here.
    if (!any) return {};
    return {found.front(), found.size()};
}

std::string ScenePathIndex::pathOf(const GameObject& object) const {
    std::vector<const std::string*> names;
    for (const GameObject* o = &object; o; o = o->parent()) names.push_back(&o->name());
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) (out += '/') += **it;
    return out;
}

}  // namespace nd
