#pragma once
// The scenes of the game by name: `scenes/<name>.json`, with prefabs in `scenes/prefabs/` (and
// the level roots, also prefabs, in `scenes/levels/`), and
// scenes and prefabs registered as text (tests). Names come from game data, so only plain names
// are accepted (letters, digits, '_', '-' and spaces): none can reach outside the folder.
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/SceneManager.h"

namespace nd {

// How far one scene may grow, far above any real scene: a file cannot exhaust the stack or the
// memory of the game or of the content check.
struct SceneLimits {
    std::size_t maxObjects = 1'000'000;  // objects of one scene, prefabs expanded
    std::size_t maxDepth = 256;          // objects nested in one another
    std::size_t maxPrefabDepth = 32;     // prefabs placed inside prefabs
};

class SceneLibrary : public SceneSource {
public:
    // Only scenes and prefabs added as text; error lines name them "scenes/<name>.json".
    SceneLibrary() = default;
    explicit SceneLibrary(std::filesystem::path scenesDir);

    // No scene or prefab of the game comes near it (the house is under 0.5 MB); anything larger
    // is refused unread.
    static constexpr std::size_t kMaxFileBytes = 32u << 20;

    static bool isValidName(std::string_view name);
    // A prefab may sit in one folder below prefabs/: "items/Apple" is two plain names.
    static bool isValidPrefabName(std::string_view name);

    bool has(std::string_view name) const override;
    // Loads the scene (see SceneFileLoader) and logs every error it finds.
    bool build(std::string_view name, World& world) override;

    // Text registered here wins over a file of the same name. Throws std::invalid_argument for
    // a name that isValidName refuses.
    void addText(std::string name, std::string json);
    void addPrefabText(std::string name, std::string json);

    struct Text {
        std::string file;  // the name error lines give it: "scenes/prefabs/door_pair.json"
        std::string json;
    };
    // Nothing for a name that has no text or file; with `unreadable`, why a file that is there
    // could not be read ("Permission denied", "not a regular file (a FIFO)"), empty when there is
    // none.
    std::optional<Text> sceneText(std::string_view name, std::string* unreadable = nullptr) const;
    std::optional<Text> prefabText(std::string_view name, std::string* unreadable = nullptr) const;

    const SceneLimits& limits() const { return limits_; }
    void setLimits(const SceneLimits& limits) { limits_ = limits; }

    // How error lines name files of this library: the scenes folder's own name ("scenes").
    const std::string& shownRoot() const { return shownRoot_; }
    const std::filesystem::path& directory() const { return dir_; }

private:
    std::optional<Text> find(const std::map<std::string, std::string, std::less<>>& texts,
                             std::string_view folder, std::string_view name,
                             std::string* unreadable) const;

    std::filesystem::path dir_;  // empty: text only
    std::string shownRoot_ = "scenes";
    std::map<std::string, std::string, std::less<>> scenes_;
    std::map<std::string, std::string, std::less<>> prefabs_;
    SceneLimits limits_;
};

}  // namespace nd
