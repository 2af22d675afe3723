#include "platform/scenefile/ScenePathIndex.h"

#include "platform/core/GameObject.h"

namespace nd {

ScenePathIndex::ScenePathIndex(const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots) add(*root, std::string());
}

void ScenePathIndex::add(GameObject& object, const std::string& parentPath) {
    std::string path = parentPath + "/" + object.name();
    Match& m = byPath_[path];
    if (m.count++ == 0) m.first = &object;
    for (GameObject* child : object.children()) add(*child, path);
    pathOf_.emplace(&object, std::move(path));
}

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

ScenePathIndex::Match ScenePathIndex::find(std::string_view path) const {
    const auto it = byPath_.find(normalise(path));
    return it == byPath_.end() ? Match{} : it->second;
}

const std::string& ScenePathIndex::pathOf(const GameObject& object) const {
    static const std::string none;
    const auto it = pathOf_.find(&object);
    return it == pathOf_.end() ? none : it->second;
}

}  // namespace nd
